<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>AgeFilterBox</name>
    <message>
        <source>Any age</source>
        <translation>Her yaş</translation>
    </message>
    <message>
        <source>Older than 1 day</source>
        <translation>1 günden eski</translation>
    </message>
    <message>
        <source>Older than 1 week</source>
        <translation>1 haftadan eski</translation>
    </message>
    <message>
        <source>Older than 1 month</source>
        <translation>1 aydan eski</translation>
    </message>
    <message>
        <source>Age filter</source>
        <translation>Yaş filtresi</translation>
    </message>
    <message>
        <source>Ages to offer</source>
        <translation>Önerilecek yaşlar</translation>
    </message>
    <message>
        <source>Offer only files not changed within this time</source>
        <translation>Yalnızca bu süre içinde değişmemiş dosyaları öner</translation>
    </message>
</context>
<context>
    <name>BoostTab</name>
    <message>
        <source>⚡ RUN ONE-CLICK GAME BOOST</source>
        <translation>⚡ TEK TIKLA OYUN HIZLANDIRMAYI ÇALIŞTIR</translation>
    </message>
    <message>
        <source>Instantly trim background process RAM, flush GPU DirectX/NVIDIA/AMD shader caches, and reset network DNS for stutter-free gaming performance.</source>
        <translation>Takılmasız oyun performansı için arka plan işlemlerinin RAM kullanımını anında azaltın, GPU DirectX/NVIDIA/AMD gölgelendirici önbelleklerini temizleyin ve ağ DNS&apos;ini sıfırlayın.</translation>
    </message>
    <message>
        <source>🚀 GAME &amp; SYSTEM RAM BOOSTER</source>
        <translation>🚀 OYUN VE SİSTEM RAM HIZLANDIRICI</translation>
    </message>
    <message>
        <source>Optimization diagnostics log</source>
        <translation>İyileştirme tanılama günlüğü</translation>
    </message>
    <message>
        <source>System Optimizer Ready.</source>
        <translation>Sistem İyileştirici Hazır.</translation>
    </message>
    <message>
        <source>Click &apos;Run One-Click Game Boost&apos; to optimize RAM, GPU caches, and network latency.</source>
        <translation>RAM&apos;i, GPU önbelleklerini ve ağ gecikmesini iyileştirmek için &apos;Tek Tıkla Oyun Hızlandırmayı Çalıştır&apos;a tıklayın.</translation>
    </message>
    <message>
        <source>📋 Optimization Diagnostics Log</source>
        <translation>📋 İyileştirme Tanılama Günlüğü</translation>
    </message>
    <message>
        <source>System RAM Memory: %1 Used (%2%)</source>
        <translation>Sistem RAM Belleği: %1 kullanımda (%%2)</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Toplam: %1</translation>
    </message>
    <message>
        <source>Available: %1</source>
        <translation>Kullanılabilir: %1</translation>
    </message>
    <message>
        <source>⏳ Optimizing Performance...</source>
        <translation>⏳ Performans İyileştiriliyor...</translation>
    </message>
    <message>
        <source>[BOOST] Starting Game Boost pipeline...</source>
        <translation>[BOOST] Oyun hızlandırma başlatılıyor...</translation>
    </message>
    <message>
        <source>[RAM] Trimmed memory across %1 active background processes.</source>
        <translation>[RAM] Etkin %1 arka plan işleminin belleği azaltıldı.</translation>
    </message>
    <message>
        <source>[RAM] Reclaimed %1 of physical RAM!</source>
        <translation>[RAM] %1 fiziksel RAM geri kazanıldı!</translation>
    </message>
    <message>
        <source>[RAM] No measurable change in the physical RAM in use.</source>
        <translation>[RAM] Kullanımdaki fiziksel RAM&apos;de ölçülebilir bir değişiklik yok.</translation>
    </message>
    <message>
        <source>[GPU] Cleared %1 of compiled GPU Shader Caches.</source>
        <translation>[GPU] %1 derlenmiş GPU gölgelendirici önbelleği temizlendi.</translation>
    </message>
    <message>
        <source>[NET] Flushed Windows DNS Resolver Cache successfully.</source>
        <translation>[NET] Windows DNS Çözümleyici Önbelleği başarıyla temizlendi.</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>bir neden belirtilmedi</translation>
    </message>
    <message>
        <source>[NET] The DNS resolver cache was not flushed: %1.</source>
        <translation>[NET] DNS çözümleyici önbelleği temizlenmedi: %1.</translation>
    </message>
    <message>
        <source>Last boost: the DNS flush failed (%1).</source>
        <translation>Son hızlandırma: DNS temizleme başarısız oldu (%1).</translation>
    </message>
    <message>
        <source>=== BOOST COMPLETE ===</source>
        <translation>=== HIZLANDIRMA TAMAMLANDI ===</translation>
    </message>
    <message>
        <source>Total Space &amp; Memory Reclaimed: %1</source>
        <translation>Geri Kazanılan Toplam Alan ve Bellek: %1</translation>
    </message>
</context>
<context>
    <name>TargetListModel</name>
    <message>
        <source>Total: %1 (%2)</source>
        <translation>Toplam: %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets</source>
        <comment>%Ln target</comment>
        <translation>
            <numerusform>%Ln hedef</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <comment>%Ln item</comment>
        <translation>
            <numerusform>%Ln öğe</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanerTab</name>
    <message>
        <source>🔎 Search targets by name, path, or extension...</source>
        <translation>🔎 Hedefleri ada, yola veya uzantıya göre arayın...</translation>
    </message>
    <message>
        <source>Search targets</source>
        <translation>Hedef ara</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Seçimi Kaldır</translation>
    </message>
    <message>
        <source>Safe &amp; Recommended Only</source>
        <translation>Yalnızca Güvenli ve Önerilen</translation>
    </message>
    <message>
        <source>Ticks every target the search shows</source>
        <translation>Aramanın gösterdiği her hedefi işaretler</translation>
    </message>
    <message>
        <source>Unticks every target the search shows</source>
        <translation>Aramanın gösterdiği her hedefin işaretini kaldırır</translation>
    </message>
    <message>
        <source>Ticks the Safe and Recommended targets the search shows and unticks its Caution ones</source>
        <translation>Aramanın gösterdiği Güvenli ve Önerilen hedefleri işaretler, Dikkat olanların işaretini kaldırır</translation>
    </message>
    <message>
        <source>No targets match “%1”</source>
        <translation>“%1” ile eşleşen hedef yok</translation>
    </message>
    <message>
        <source>Click &apos;Scan System&apos; to analyze system junk, developer caches, and browser storage.</source>
        <translation>Sistem gereksiz dosyalarını, geliştirici önbelleklerini ve tarayıcı depolamasını analiz etmek için &apos;Sistemi Tara&apos;ya tıklayın.</translation>
    </message>
</context>
<context>
    <name>CategoryView</name>
    <message>
        <source>Targets to clean</source>
        <translation>Temizlenecek hedefler</translation>
    </message>
</context>
<context>
    <name>CleanProgressModal</name>
    <message>
        <source>Preparing operation...</source>
        <translation>İşlem hazırlanıyor...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Developed by @tovelbranck ↗</source>
        <translation>Geliştiren: @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Cleanup log</source>
        <translation>Temizleme günlüğü</translation>
    </message>
    <message>
        <source>Processed %1/%2 | %3: %4</source>
        <translation>İşlenen: %1/%2 | %3: %4</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <comment>%Ln item</comment>
        <translation>
            <numerusform>%Ln öğe</numerusform>
        </translation>
    </message>
    <message>
        <source>Would free</source>
        <translation>Boşaltılacak</translation>
    </message>
    <message>
        <source>Freed</source>
        <translation>Boşaltılan</translation>
    </message>
    <message>
        <source> | In the Recycle Bin: %1</source>
        <translation> | Geri Dönüşüm Kutusu&apos;nda: %1</translation>
    </message>
    <message>
        <source>[WOULD CLEAN] %1</source>
        <translation>[TEMİZLENECEKTİ] %1</translation>
    </message>
    <message>
        <source>[RECYCLED] %1</source>
        <translation>[GERİ DÖNÜŞÜME] %1</translation>
    </message>
    <message>
        <source>[CLEAN] %1</source>
        <translation>[TEMİZLENDİ] %1</translation>
    </message>
    <message>
        <source>✅ Dry Run Complete</source>
        <translation>✅ Deneme Çalıştırması Tamamlandı</translation>
    </message>
    <message>
        <source>Dry run: %1 would be freed; nothing was deleted</source>
        <translation>Deneme çalıştırması: %1 boşaltılacaktı; hiçbir şey silinmedi</translation>
    </message>
    <message>
        <source>=== SUMMARY ===</source>
        <translation>=== ÖZET ===</translation>
    </message>
    <message>
        <source>Would be freed: %1 (dry run: nothing was deleted)</source>
        <translation>Boşaltılacak alan: %1 (deneme çalıştırması: hiçbir şey silinmedi)</translation>
    </message>
    <message>
        <source>✅ Cleanup Operation Complete!</source>
        <translation>✅ Temizleme İşlemi Tamamlandı!</translation>
    </message>
    <message>
        <source>Reclaimed %1 of disk space; %2 moved to the Recycle Bin.</source>
        <translation>%1 geri kazanıldı; %2 Geri Dönüşüm Kutusu&apos;na taşındı.</translation>
    </message>
    <message>
        <source>Successfully reclaimed %1 of disk space!</source>
        <translation>%1 disk alanı başarıyla geri kazanıldı!</translation>
    </message>
    <message>
        <source>Total Space Reclaimed: %1</source>
        <translation>Geri Kazanılan Toplam Alan: %1</translation>
    </message>
    <message>
        <source>Moved to the Recycle Bin: %1 (not freed until it is emptied)</source>
        <translation>Geri Dönüşüm Kutusu&apos;na taşınan: %1 (kutu boşaltılana kadar yer kaplar)</translation>
    </message>
    <message>
        <source>Skipped/Locked items: %1</source>
        <translation>Atlanan/kilitli öğeler: %1</translation>
    </message>
    <message>
        <source>[NOT RECYCLED] %1</source>
        <translation>[GERİ DÖNÜŞÜME TAŞINAMADI] %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
</context>
<context>
    <name>ConfirmEntry</name>
    <message>
        <source>Path: %1</source>
        <translation>Yol: %1</translation>
    </message>
    <message>
        <source>, check before cleaning</source>
        <translation>, temizlemeden önce denetleyin</translation>
    </message>
</context>
<context>
    <name>ConfirmList</name>
    <message>
        <source>Targets to be cleaned</source>
        <translation>Temizlenecek hedefler</translation>
    </message>
</context>
<context>
    <name>ConfirmModal</name>
    <message>
        <source>🧹 Confirm System Cleanup - Sorvanta Studio</source>
        <translation>🧹 Sistem Temizliğini Onayla - Sorvanta Studio</translation>
    </message>
    <message>
        <source>Move Recommended and Caution items to the Recycle Bin</source>
        <translation>Önerilen ve Dikkat öğelerini Geri Dönüşüm Kutusu&apos;na taşı</translation>
    </message>
    <message>
        <source>I confirm and want to delete the selected items listed above.</source>
        <translation>Onaylıyorum, yukarıda listelenen seçili öğeleri silmek istiyorum.</translation>
    </message>
    <message>
        <source>Cancel / Keep Files</source>
        <translation>İptal / Dosyaları Koru</translation>
    </message>
    <message>
        <source>⚡ Clean Files Now</source>
        <translation>⚡ Dosyaları Şimdi Temizle</translation>
    </message>
    <message>
        <source>🧹 Confirm System Cleanup</source>
        <translation>🧹 Sistem Temizliğini Onayla</translation>
    </message>
    <message>
        <source>Developed by @tovelbranck ↗</source>
        <translation>Geliştiren: @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Ready to free up %1 of disk space</source>
        <translation>%1 disk alanı boşaltılmaya hazır</translation>
    </message>
    <message numerus="yes">
        <source>You have selected %Ln targets for cleanup. </source>
        <comment>You have selected %Ln target for cleanup. </comment>
        <translation>
            <numerusform>Temizlik için %Ln hedef seçtiniz. </numerusform>
        </translation>
    </message>
    <message>
        <source>The Safe ones will be deleted from your computer; the Recommended and Caution ones (%1) go to the Recycle Bin, where they take their space until it is emptied.</source>
        <translation>Güvenli olanlar bilgisayarınızdan silinecek; Önerilen ve Dikkat olanlar (%1) Geri Dönüşüm Kutusu&apos;na gider ve kutu boşaltılana kadar yer kaplar.</translation>
    </message>
    <message>
        <source>The files listed below will be safely deleted from your computer.</source>
        <translation>Aşağıda listelenen dosyalar bilgisayarınızdan güvenle silinecek.</translation>
    </message>
    <message>
        <source> (Includes custom app leftover folders selected by you).</source>
        <translation> (Seçtiğiniz özel uygulama artığı klasörleri dahil).</translation>
    </message>
</context>
<context>
    <name>CreditButton</name>
    <message>
        <source>Opens %1 in the browser</source>
        <translation>%1 adresini tarayıcıda açar</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>%1&apos;s Chromium disk cache, recognised by the files Chromium writes for it. Made again as the app needs it.</source>
        <translation>%1 uygulamasının Chromium disk önbelleği; Chromium&apos;un onun için yazdığı dosyalardan tanınır. Uygulama gerek duydukça yeniden oluşturulur.</translation>
    </message>
    <message>
        <source>Crash reports (memory dumps) Crashpad saved for %1.</source>
        <translation>Crashpad&apos;in %1 için kaydettiği kilitlenme raporları (bellek dökümleri).</translation>
    </message>
    <message>
        <source>Spotify Offline Cache &amp; Data</source>
        <translation>Spotify Çevrimdışı Önbelleği ve Verileri</translation>
    </message>
    <message>
        <source>Cached songs and audio streams from Spotify.</source>
        <translation>Spotify&apos;ın önbelleğe aldığı şarkılar ve ses akışları.</translation>
    </message>
    <message>
        <source>Discord Media &amp; GPU Cache</source>
        <translation>Discord Medya ve GPU Önbelleği</translation>
    </message>
    <message>
        <source>Discord app media cache and Electron runtime cache.</source>
        <translation>Discord uygulamasının medya önbelleği ve Electron çalışma zamanı önbelleği.</translation>
    </message>
    <message>
        <source>Slack App Cache</source>
        <translation>Slack Uygulama Önbelleği</translation>
    </message>
    <message>
        <source>Slack webview assets and image cache.</source>
        <translation>Slack web görünümü varlıkları ve görüntü önbelleği.</translation>
    </message>
    <message>
        <source>Thunderbird Cache</source>
        <translation>Thunderbird Önbelleği</translation>
    </message>
    <message>
        <source>Web content Thunderbird downloaded for messages and its pages, and the scripts it compiled to start faster. Mail stays in the profile.</source>
        <translation>Thunderbird&apos;ün iletiler ve kendi sayfaları için indirdiği web içeriği ile daha hızlı başlamak için derlediği betikler. Postalar profilde kalır.</translation>
    </message>
    <message>
        <source>Flatpak App Caches</source>
        <translation>Flatpak Uygulama Önbellekleri</translation>
    </message>
    <message>
        <source>The cache folder of each Flatpak app. Apps make their caches again; one that keeps media for offline use downloads it again.</source>
        <translation>Her Flatpak uygulamasının önbellek klasörü. Uygulamalar önbelleklerini yeniden oluşturur; çevrimdışı kullanım için medya tutanlar onu yeniden indirir.</translation>
    </message>
    <message>
        <source>Snap App Caches</source>
        <translation>Snap Uygulama Önbellekleri</translation>
    </message>
    <message>
        <source>The cache folder of each snap. Apps make their caches again; one that keeps media for offline use downloads it again.</source>
        <translation>Her snap&apos;in önbellek klasörü. Uygulamalar önbelleklerini yeniden oluşturur; çevrimdışı kullanım için medya tutanlar onu yeniden indirir.</translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation>Google Chrome Önbelleği</translation>
    </message>
    <message>
        <source>Google Chrome web cache, script bytecode cache, and GPU shader cache.</source>
        <translation>Google Chrome web önbelleği, betik bayt kodu önbelleği ve GPU gölgelendirici önbelleği.</translation>
    </message>
    <message>
        <source>Chromium Cache</source>
        <translation>Chromium Önbelleği</translation>
    </message>
    <message>
        <source>Chromium web cache, script bytecode cache, and GPU shader cache.</source>
        <translation>Chromium web önbelleği, betik bayt kodu önbelleği ve GPU gölgelendirici önbelleği.</translation>
    </message>
    <message>
        <source>Microsoft Edge Cache</source>
        <translation>Microsoft Edge Önbelleği</translation>
    </message>
    <message>
        <source>Microsoft Edge browser HTTP cache, script cache, and shader cache.</source>
        <translation>Microsoft Edge tarayıcısının HTTP, betik ve gölgelendirici önbelleği.</translation>
    </message>
    <message>
        <source>Mozilla Firefox Cache</source>
        <translation>Mozilla Firefox Önbelleği</translation>
    </message>
    <message>
        <source>Mozilla Firefox offline web cache and media cache files.</source>
        <translation>Mozilla Firefox çevrimdışı web önbelleği ve medya önbelleği dosyaları.</translation>
    </message>
    <message>
        <source>Mozilla Firefox Startup Cache</source>
        <translation>Mozilla Firefox Başlangıç Önbelleği</translation>
    </message>
    <message>
        <source>Scripts and interface files Firefox compiled to start faster. Made again on its next start.</source>
        <translation>Firefox&apos;un daha hızlı başlamak için derlediği betikler ve arayüz dosyaları. Bir sonraki başlatmada yeniden oluşturulur.</translation>
    </message>
    <message>
        <source>Brave Browser Cache</source>
        <translation>Brave Tarayıcı Önbelleği</translation>
    </message>
    <message>
        <source>Brave privacy browser disk cache and V8 JS code cache.</source>
        <translation>Brave gizlilik tarayıcısının disk önbelleği ve V8 JS kod önbelleği.</translation>
    </message>
    <message>
        <source>Vivaldi Browser Cache</source>
        <translation>Vivaldi Tarayıcı Önbelleği</translation>
    </message>
    <message>
        <source>Vivaldi web browser cache data.</source>
        <translation>Vivaldi web tarayıcısı önbellek verileri.</translation>
    </message>
    <message>
        <source>NPM Package Cache</source>
        <translation>NPM Paket Önbelleği</translation>
    </message>
    <message>
        <source>Downloaded NPM packages and tarballs. Automatically re-downloaded when npm install runs.</source>
        <translation>İndirilen NPM paketleri ve arşivleri. npm install çalıştığında otomatik olarak yeniden indirilir.</translation>
    </message>
    <message>
        <source>Yarn Cache</source>
        <translation>Yarn Önbelleği</translation>
    </message>
    <message>
        <source>Yarn package manager cached tarballs and metadata.</source>
        <translation>Yarn paket yöneticisinin önbelleğe aldığı arşivler ve meta veriler.</translation>
    </message>
    <message>
        <source>PNPM Cache Store</source>
        <translation>PNPM Önbellek Deposu</translation>
    </message>
    <message>
        <source>PNPM global package content addressable store.</source>
        <translation>PNPM&apos;nin içerik adreslemeli genel paket deposu.</translation>
    </message>
    <message>
        <source>Python Pip Wheel Cache</source>
        <translation>Python Pip Wheel Önbelleği</translation>
    </message>
    <message>
        <source>Cached Python wheels and PyPI HTTP download cache.</source>
        <translation>Önbelleğe alınmış Python wheel paketleri ve PyPI HTTP indirme önbelleği.</translation>
    </message>
    <message>
        <source>Poetry &amp; UV Cache</source>
        <translation>Poetry ve UV Önbelleği</translation>
    </message>
    <message>
        <source>Poetry virtual environment artifact cache and UV fast-pip package cache.</source>
        <translation>Poetry sanal ortam yapıt önbelleği ve UV paket önbelleği.</translation>
    </message>
    <message>
        <source>Gradle Build &amp; Dependency Cache</source>
        <translation>Gradle Derleme ve Bağımlılık Önbelleği</translation>
    </message>
    <message>
        <source>Downloaded Gradle JARs, transformed classes, and daemon build logs.</source>
        <translation>İndirilen Gradle JAR dosyaları, dönüştürülmüş sınıflar ve arka plan hizmeti derleme günlükleri.</translation>
    </message>
    <message>
        <source>Maven Local Build Cache</source>
        <translation>Maven Yerel Derleme Önbelleği</translation>
    </message>
    <message>
        <source>Maven local repository: downloaded dependencies, and the builds of your own projects that mvn install put there. Dependencies download again on the next build; your own builds must be built again.</source>
        <translation>Maven yerel deposu: indirilen bağımlılıklar ve mvn install&apos;un oraya koyduğu kendi projelerinizin derlemeleri. Bağımlılıklar sonraki derlemede yeniden indirilir; kendi derlemelerinizin yeniden derlenmesi gerekir.</translation>
    </message>
    <message>
        <source>Rust Cargo Registry Cache</source>
        <translation>Rust Cargo Kayıt Defteri Önbelleği</translation>
    </message>
    <message>
        <source>Rust cargo downloaded crate source archives and git index databases.</source>
        <translation>Rust cargo&apos;nun indirdiği crate kaynak arşivleri ve git dizin veritabanları.</translation>
    </message>
    <message>
        <source>Go Build Cache</source>
        <translation>Go Derleme Önbelleği</translation>
    </message>
    <message>
        <source>Compiled Go object files, packages, and module download archives.</source>
        <translation>Derlenmiş Go nesne dosyaları, paketler ve indirilen modül arşivleri.</translation>
    </message>
    <message>
        <source>VS Code Caches</source>
        <translation>VS Code Önbellekleri</translation>
    </message>
    <message>
        <source>VS Code web cache, compiled code of past versions, and downloaded extension packages.</source>
        <translation>VS Code web önbelleği, eski sürümlerin derlenmiş kodu ve indirilen uzantı paketleri.</translation>
    </message>
    <message>
        <source>JetBrains System Caches</source>
        <translation>JetBrains Sistem Önbellekleri</translation>
    </message>
    <message>
        <source>Indexes, logs and temporary files of each IntelliJ, PyCharm and other JetBrains IDE version. Projects are indexed again when next opened.</source>
        <translation>IntelliJ, PyCharm ve diğer JetBrains IDE&apos;lerinin her sürümüne ait dizinler, günlükler ve geçici dosyalar. Projeler bir sonraki açılışta yeniden dizinlenir.</translation>
    </message>
    <message>
        <source>File system caches of each IntelliJ, PyCharm and other JetBrains IDE version. They hold the file contents of the IDE&apos;s Local History too, which is lost with them.</source>
        <translation>IntelliJ, PyCharm ve diğer JetBrains IDE&apos;lerinin her sürümüne ait dosya sistemi önbellekleri. IDE&apos;nin Local History dosya içeriklerini de tutarlar; bunlar da onlarla birlikte kaybolur.</translation>
    </message>
    <message>
        <source>NuGet Global Packages</source>
        <translation>NuGet Genel Paketleri</translation>
    </message>
    <message>
        <source>Extracted NuGet packages used by .NET builds. Restored again by the next dotnet restore.</source>
        <translation>.NET derlemelerinin kullandığı ayıklanmış NuGet paketleri. Bir sonraki dotnet restore ile geri yüklenir.</translation>
    </message>
    <message>
        <source>NuGet HTTP Cache</source>
        <translation>NuGet HTTP Önbelleği</translation>
    </message>
    <message>
        <source>Downloaded NuGet package files and feed responses.</source>
        <translation>İndirilen NuGet paket dosyaları ve akış yanıtları.</translation>
    </message>
    <message>
        <source>Bun Install Cache</source>
        <translation>Bun Yükleme Önbelleği</translation>
    </message>
    <message>
        <source>Packages downloaded by bun install. Bun hard-links them into projects, so the size shown counts files that projects may share; deleting the cache frees only what no project links to.</source>
        <translation>bun install&apos;un indirdiği paketler. Bun bunları projelere sabit bağlantıyla bağlar; bu yüzden gösterilen boyut projelerin paylaşabileceği dosyaları da sayar; önbelleği silmek yalnızca hiçbir projenin bağlamadığı kısmı boşaltır.</translation>
    </message>
    <message>
        <source>Deno Module Cache</source>
        <translation>Deno Modül Önbelleği</translation>
    </message>
    <message>
        <source>Remote modules, npm packages and compiled code cached by Deno.</source>
        <translation>Deno&apos;nun önbelleğe aldığı uzak modüller, npm paketleri ve derlenmiş kod.</translation>
    </message>
    <message>
        <source>Test Automation Browsers</source>
        <translation>Test Otomasyonu Tarayıcıları</translation>
    </message>
    <message>
        <source>Browser builds downloaded by Playwright and Puppeteer. Downloaded again on the next install.</source>
        <translation>Playwright ve Puppeteer&apos;ın indirdiği tarayıcı derlemeleri. Bir sonraki kurulumda yeniden indirilir.</translation>
    </message>
    <message>
        <source>Cypress Binary Cache</source>
        <translation>Cypress İkili Dosya Önbelleği</translation>
    </message>
    <message>
        <source>Cypress test runner binaries for every installed version.</source>
        <translation>Yüklü her sürüm için Cypress test çalıştırıcısı ikili dosyaları.</translation>
    </message>
    <message>
        <source>Electron Download Cache</source>
        <translation>Electron İndirme Önbelleği</translation>
    </message>
    <message>
        <source>Electron release archives downloaded for builds and installs.</source>
        <translation>Derlemeler ve kurulumlar için indirilen Electron sürüm arşivleri.</translation>
    </message>
    <message>
        <source>node-gyp Headers Cache</source>
        <translation>node-gyp Üst Bilgi Önbelleği</translation>
    </message>
    <message>
        <source>Node.js headers downloaded to build native addons.</source>
        <translation>Yerel eklentileri derlemek için indirilen Node.js üst bilgileri.</translation>
    </message>
    <message>
        <source>ccache Compiler Cache</source>
        <translation>ccache Derleyici Önbelleği</translation>
    </message>
    <message>
        <source>Cached C and C++ compiler outputs. Builds run slower until it fills again.</source>
        <translation>Önbelleğe alınmış C ve C++ derleyici çıktıları. Önbellek yeniden dolana kadar derlemeler daha yavaş çalışır.</translation>
    </message>
    <message>
        <source>Composer Cache</source>
        <translation>Composer Önbelleği</translation>
    </message>
    <message>
        <source>PHP packages and metadata downloaded by Composer.</source>
        <translation>Composer&apos;ın indirdiği PHP paketleri ve meta veriler.</translation>
    </message>
    <message>
        <source>Thumbnail Cache</source>
        <translation>Küçük Resim Önbelleği</translation>
    </message>
    <message>
        <source>Cached previews of images and documents made by file managers. Made again when needed.</source>
        <translation>Dosya yöneticilerinin oluşturduğu, önbelleğe alınmış görüntü ve belge önizlemeleri. Gerektiğinde yeniden oluşturulur.</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <translation>Yazı Tipi Önbelleği</translation>
    </message>
    <message>
        <source>Lists of the fonts in your font folders that fontconfig keeps so programs start faster. Made again when a program next looks for fonts.</source>
        <translation>Programların daha hızlı başlaması için fontconfig&apos;in tuttuğu, yazı tipi klasörlerinizdeki yazı tiplerinin listeleri. Bir program yeniden yazı tipi aradığında oluşturulur.</translation>
    </message>
    <message>
        <source>Colour Conversion Cache</source>
        <translation>Renk Dönüştürme Önbelleği</translation>
    </message>
    <message>
        <source>The fastest pixel format conversions babl measured for GIMP and GEGL. Measured again when needed.</source>
        <translation>babl&apos;ın GIMP ve GEGL için ölçtüğü en hızlı piksel biçimi dönüştürmeleri. Gerektiğinde yeniden ölçülür.</translation>
    </message>
    <message>
        <source>dconf Change Flag</source>
        <translation>dconf Değişiklik İşareti</translation>
    </message>
    <message>
        <source>The file dconf marks when settings change, kept in the cache folder when there is no runtime folder. Your settings are kept elsewhere and stay.</source>
        <translation>dconf&apos;un ayarlar değiştiğinde işaretlediği dosya; çalışma zamanı klasörü olmadığında önbellek klasöründe tutulur. Ayarlarınız başka yerde saklanır ve korunur.</translation>
    </message>
    <message>
        <source>Files and folders you moved to the Trash, waiting to be permanently deleted.</source>
        <translation>Çöp Kutusu&apos;na taşıdığınız, kalıcı olarak silinmeyi bekleyen dosya ve klasörler.</translation>
    </message>
    <message>
        <source>APT Package Downloads</source>
        <translation>APT Paket İndirmeleri</translation>
    </message>
    <message>
        <source>Package files downloaded by apt for installs and upgrades already done.</source>
        <translation>apt&apos;ın tamamlanmış kurulum ve yükseltmeler için indirdiği paket dosyaları.</translation>
    </message>
    <message>
        <source>systemd Core Dumps</source>
        <translation>systemd Çekirdek Dökümleri</translation>
    </message>
    <message>
        <source>Memory images of crashed programs kept by systemd-coredump for debugging.</source>
        <translation>systemd-coredump&apos;ın hata ayıklama için tuttuğu, çöken programların bellek görüntüleri.</translation>
    </message>
    <message>
        <source>NVIDIA OpenGL &amp; Vulkan Cache</source>
        <translation>NVIDIA OpenGL ve Vulkan Önbelleği</translation>
    </message>
    <message>
        <source>Compiled OpenGL, Vulkan, and CUDA compute shader cache.</source>
        <translation>Derlenmiş OpenGL, Vulkan ve CUDA hesaplama gölgelendirici önbelleği.</translation>
    </message>
    <message>
        <source>Mesa Shader Cache</source>
        <translation>Mesa Gölgelendirici Önbelleği</translation>
    </message>
    <message>
        <source>Compiled OpenGL and Vulkan shaders of the Mesa drivers (AMD, Intel and others). Games recompile them on their next start.</source>
        <translation>Mesa sürücülerinin (AMD, Intel ve diğerleri) derlenmiş OpenGL ve Vulkan gölgelendiricileri. Oyunlar bir sonraki başlatmada bunları yeniden derler.</translation>
    </message>
    <message>
        <source>Steam Shader Pre-Caching</source>
        <translation>Steam Gölgelendirici Ön Önbelleği</translation>
    </message>
    <message>
        <source>Shaders Steam compiled or downloaded for each game. Games recompile them on their next start.</source>
        <translation>Steam&apos;in her oyun için derlediği veya indirdiği gölgelendiriciler. Oyunlar bir sonraki başlatmada bunları yeniden derler.</translation>
    </message>
    <message>
        <source>Opera Browser Cache</source>
        <translation>Opera Tarayıcı Önbelleği</translation>
    </message>
    <message>
        <source>Opera web browser cache and asset storage.</source>
        <translation>Opera web tarayıcısı önbelleği ve varlık depolaması.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Google Chrome profile. Chrome fills them again as pages are visited.</source>
        <translation>Her Google Chrome profilinin web, betik ve GPU gölgelendirici önbellekleri. Chrome sayfalar ziyaret edildikçe bunları yeniden doldurur.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Google Chrome profiles. Rebuilt or downloaded again as Chrome needs them.</source>
        <translation>Tüm Google Chrome profillerinin paylaştığı GPU gölgelendirici önbellekleri ve indirilen bileşen güncelleştirmeleri. Chrome gerek duydukça yeniden oluşturulur veya indirilir.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Microsoft Edge profile. Edge fills them again as pages are visited.</source>
        <translation>Her Microsoft Edge profilinin web, betik ve GPU gölgelendirici önbellekleri. Edge sayfalar ziyaret edildikçe bunları yeniden doldurur.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Microsoft Edge profiles. Rebuilt or downloaded again as Edge needs them.</source>
        <translation>Tüm Microsoft Edge profillerinin paylaştığı GPU gölgelendirici önbellekleri ve indirilen bileşen güncelleştirmeleri. Edge gerek duydukça yeniden oluşturulur veya indirilir.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Brave profile. Brave fills them again as pages are visited.</source>
        <translation>Her Brave profilinin web, betik ve GPU gölgelendirici önbellekleri. Brave sayfalar ziyaret edildikçe bunları yeniden doldurur.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Brave profiles. Rebuilt or downloaded again as Brave needs them.</source>
        <translation>Tüm Brave profillerinin paylaştığı GPU gölgelendirici önbellekleri ve indirilen bileşen güncelleştirmeleri. Brave gerek duydukça yeniden oluşturulur veya indirilir.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Vivaldi profile. Vivaldi fills them again as pages are visited.</source>
        <translation>Her Vivaldi profilinin web, betik ve GPU gölgelendirici önbellekleri. Vivaldi sayfalar ziyaret edildikçe bunları yeniden doldurur.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Vivaldi profiles. Rebuilt or downloaded again as Vivaldi needs them.</source>
        <translation>Tüm Vivaldi profillerinin paylaştığı GPU gölgelendirici önbellekleri ve indirilen bileşen güncelleştirmeleri. Vivaldi gerek duydukça yeniden oluşturulur veya indirilir.</translation>
    </message>
    <message>
        <source>VS Code Workspace Storage &amp; Cache</source>
        <translation>VS Code Çalışma Alanı Depolaması ve Önbelleği</translation>
    </message>
    <message>
        <source>What VS Code and its extensions keep for each folder or workspace opened: open editors, layout, extension data and chat sessions. Every workspace starts afresh without it.</source>
        <translation>VS Code ve uzantılarının açılan her klasör veya çalışma alanı için tuttukları: açık düzenleyiciler, düzen, uzantı verileri ve sohbet oturumları. Bunlar olmadan her çalışma alanı sıfırdan başlar.</translation>
    </message>
    <message>
        <source>VS Code web cache, compiled code of past versions, and extension caches. Made again as VS Code needs them.</source>
        <translation>VS Code web önbelleği, eski sürümlerin derlenmiş kodu ve uzantı önbellekleri. VS Code gerek duydukça yeniden oluşturulur.</translation>
    </message>
    <message>
        <source>Indexes, logs and temporary files of each IntelliJ, PyCharm and Android Studio version. Projects are indexed again when next opened.</source>
        <translation>IntelliJ, PyCharm ve Android Studio&apos;nun her sürümüne ait dizinler, günlükler ve geçici dosyalar. Projeler bir sonraki açılışta yeniden dizinlenir.</translation>
    </message>
    <message>
        <source>File system caches of each IntelliJ, PyCharm and Android Studio version. They hold the file contents of the IDE&apos;s Local History too, which is lost with them.</source>
        <translation>IntelliJ, PyCharm ve Android Studio&apos;nun her sürümüne ait dosya sistemi önbellekleri. IDE&apos;nin Local History dosya içeriklerini de tutarlar; bunlar da onlarla birlikte kaybolur.</translation>
    </message>
    <message>
        <source>NuGet HTTP &amp; Plugin Cache</source>
        <translation>NuGet HTTP ve Eklenti Önbelleği</translation>
    </message>
    <message>
        <source>Downloaded NuGet package files and plugin query results. Downloaded again when a restore needs them.</source>
        <translation>İndirilen NuGet paket dosyaları ve eklenti sorgu sonuçları. Bir geri yükleme gerek duyduğunda yeniden indirilir.</translation>
    </message>
    <message>
        <source>Every NuGet package restored on this machine, unpacked. Each .NET project downloads its packages again on its next restore.</source>
        <translation>Bu makinede geri yüklenen her NuGet paketi, açılmış hâlde. Her .NET projesi bir sonraki geri yüklemede paketlerini yeniden indirir.</translation>
    </message>
    <message>
        <source>Packages downloaded by bun install. Downloaded again when bun install next runs.</source>
        <translation>bun install&apos;un indirdiği paketler. bun install bir sonraki çalıştığında yeniden indirilir.</translation>
    </message>
    <message>
        <source>Remote modules, npm packages and compiled code cached by Deno. Downloaded and compiled again on the next run.</source>
        <translation>Deno&apos;nun önbelleğe aldığı uzak modüller, npm paketleri ve derlenmiş kod. Bir sonraki çalıştırmada yeniden indirilir ve derlenir.</translation>
    </message>
    <message>
        <source>Composer Package Cache</source>
        <translation>Composer Paket Önbelleği</translation>
    </message>
    <message>
        <source>PHP package archives and repository metadata cached by Composer. Downloaded again on the next install.</source>
        <translation>Composer&apos;ın önbelleğe aldığı PHP paket arşivleri ve depo meta verileri. Bir sonraki kurulumda yeniden indirilir.</translation>
    </message>
    <message>
        <source>Node.js headers and libraries downloaded to build native addons. Downloaded again at the next native build.</source>
        <translation>Yerel eklentileri derlemek için indirilen Node.js üst bilgileri ve kitaplıkları. Bir sonraki yerel derlemede yeniden indirilir.</translation>
    </message>
    <message>
        <source>Electron release archives downloaded by npm installs. Downloaded again when needed.</source>
        <translation>npm install&apos;un indirdiği Electron sürüm arşivleri. Gerektiğinde yeniden indirilir.</translation>
    </message>
    <message>
        <source>Playwright Test Browsers</source>
        <translation>Playwright Test Tarayıcıları</translation>
    </message>
    <message>
        <source>Browser builds downloaded by playwright install. Tests cannot start until they are installed again.</source>
        <translation>playwright install&apos;un indirdiği tarayıcı derlemeleri. Yeniden kurulana kadar testler başlatılamaz.</translation>
    </message>
    <message>
        <source>Puppeteer Test Browsers</source>
        <translation>Puppeteer Test Tarayıcıları</translation>
    </message>
    <message>
        <source>Chrome and Firefox builds downloaded for Puppeteer. Scripts cannot start them until they are installed again.</source>
        <translation>Puppeteer için indirilen Chrome ve Firefox derlemeleri. Yeniden kurulana kadar betikler bunları başlatamaz.</translation>
    </message>
    <message>
        <source>Cypress app versions downloaded for test projects. Each project needs cypress install before its next run.</source>
        <translation>Test projeleri için indirilen Cypress uygulama sürümleri. Her proje bir sonraki çalıştırmadan önce cypress install gerektirir.</translation>
    </message>
    <message>
        <source>Gradle Wrapper Distributions</source>
        <translation>Gradle Wrapper Dağıtımları</translation>
    </message>
    <message>
        <source>Whole Gradle versions downloaded by gradlew. Each project downloads its version again on its next build.</source>
        <translation>gradlew&apos;in indirdiği tam Gradle sürümleri. Her proje bir sonraki derlemede kendi sürümünü yeniden indirir.</translation>
    </message>
    <message>
        <source>NVIDIA DirectX Shader Cache</source>
        <translation>NVIDIA DirectX Gölgelendirici Önbelleği</translation>
    </message>
    <message>
        <source>Compiled DirectX shader cache for NVIDIA GeForce GPUs. Automatically re-compiled by games as needed.</source>
        <translation>NVIDIA GeForce GPU&apos;ları için derlenmiş DirectX gölgelendirici önbelleği. Oyunlar gerektiğinde otomatik olarak yeniden derler.</translation>
    </message>
    <message>
        <source>AMD Radeon Shader Cache</source>
        <translation>AMD Radeon Gölgelendirici Önbelleği</translation>
    </message>
    <message>
        <source>Compiled DirectX, OpenGL, and Vulkan shader pipeline caches for AMD Radeon graphics.</source>
        <translation>AMD Radeon grafikleri için derlenmiş DirectX, OpenGL ve Vulkan gölgelendirici işlem hattı önbellekleri.</translation>
    </message>
    <message>
        <source>DirectX D3D Shader Cache</source>
        <translation>DirectX D3D Gölgelendirici Önbelleği</translation>
    </message>
    <message>
        <source>Universal Windows DirectX 11/12 graphics pipeline compiled shader cache.</source>
        <translation>Evrensel Windows DirectX 11/12 grafik işlem hattı derlenmiş gölgelendirici önbelleği.</translation>
    </message>
    <message>
        <source>Intel Arc &amp; HD Graphics Shader Cache</source>
        <translation>Intel Arc ve HD Graphics Gölgelendirici Önbelleği</translation>
    </message>
    <message>
        <source>Compiled shader cache for Intel Arc and Iris Xe graphics processors.</source>
        <translation>Intel Arc ve Iris Xe grafik işlemcileri için derlenmiş gölgelendirici önbelleği.</translation>
    </message>
    <message>
        <source>User Temporary Files</source>
        <translation>Kullanıcı Geçici Dosyaları</translation>
    </message>
    <message>
        <source>Temporary files created by running applications. Safe to remove.</source>
        <translation>Çalışan uygulamaların oluşturduğu geçici dosyalar. Güvenle kaldırılabilir.</translation>
    </message>
    <message>
        <source>Windows System Temp</source>
        <translation>Windows Sistem Geçici Dosyaları</translation>
    </message>
    <message>
        <source>System-level temporary files created by Windows OS services.</source>
        <translation>Windows işletim sistemi hizmetlerinin oluşturduğu sistem düzeyinde geçici dosyalar.</translation>
    </message>
    <message>
        <source>Windows Crash Dumps &amp; WER</source>
        <translation>Windows Kilitlenme Dökümleri ve WER</translation>
    </message>
    <message>
        <source>Memory dump files (.dmp) and error reporting diagnostics generated during app crashes.</source>
        <translation>Uygulama kilitlenmelerinde oluşturulan bellek dökümü dosyaları (.dmp) ve hata raporlama tanılamaları.</translation>
    </message>
    <message>
        <source>Windows Update Download Cache</source>
        <translation>Windows Update İndirme Önbelleği</translation>
    </message>
    <message>
        <source>Downloaded installation packages for Windows Updates already installed.</source>
        <translation>Önceden yüklenmiş Windows güncelleştirmelerinin indirilen kurulum paketleri.</translation>
    </message>
    <message>
        <source>Windows Prefetch Cache</source>
        <translation>Windows Prefetch Önbelleği</translation>
    </message>
    <message>
        <source>Prefetch data used to speed up application launch times. Cleaning can free space but apps may launch slightly slower initially.</source>
        <translation>Uygulamaların açılışını hızlandırmak için kullanılan Prefetch verileri. Temizlemek yer açar, ancak uygulamalar başta biraz daha yavaş açılabilir.</translation>
    </message>
    <message>
        <source>Windows System Logs &amp; Setup Diagnostics</source>
        <translation>Windows Sistem Günlükleri ve Kurulum Tanılamaları</translation>
    </message>
    <message>
        <source>Diagnostic logs and installation history reports.</source>
        <translation>Tanılama günlükleri ve kurulum geçmişi raporları.</translation>
    </message>
    <message>
        <source>Windows Thumbnail &amp; Icon Cache</source>
        <translation>Windows Küçük Resim ve Simge Önbelleği</translation>
    </message>
    <message>
        <source>Cached image and document thumbnail database files (thumbcache_*.db).</source>
        <translation>Önbelleğe alınmış görüntü ve belge küçük resim veritabanı dosyaları (thumbcache_*.db).</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Geri Dönüşüm Kutusu</translation>
    </message>
    <message>
        <source>Deleted files stored in the Windows Recycle Bin waiting to be permanently purged.</source>
        <translation>Windows Geri Dönüşüm Kutusu&apos;nda kalıcı olarak silinmeyi bekleyen silinmiş dosyalar.</translation>
    </message>
    <message>
        <source>Scanning Cleaning Rules...</source>
        <translation>Temizleme Kuralları Taranıyor...</translation>
    </message>
    <message>
        <source>Scanning Developer &amp; Build Caches...</source>
        <translation>Geliştirici ve Derleme Önbellekleri Taranıyor...</translation>
    </message>
    <message>
        <source>Scanning System Junk &amp; Prefetch...</source>
        <translation>Sistem Gereksiz Dosyaları ve Prefetch Taranıyor...</translation>
    </message>
    <message>
        <source>Scanning Web Browser Caches...</source>
        <translation>Web Tarayıcısı Önbellekleri Taranıyor...</translation>
    </message>
    <message>
        <source>Scanning Application Leftovers...</source>
        <translation>Uygulama Artıkları Taranıyor...</translation>
    </message>
    <message>
        <source>Scanning GPU Shader Caches...</source>
        <translation>GPU Gölgelendirici Önbellekleri Taranıyor...</translation>
    </message>
    <message>
        <source>Scanning Suspicious Temp Executables...</source>
        <translation>Şüpheli Geçici Yürütülebilir Dosyalar Taranıyor...</translation>
    </message>
    <message>
        <source>Microsoft Teams Cache</source>
        <translation>Microsoft Teams Önbelleği</translation>
    </message>
    <message>
        <source>Microsoft Teams call logs, avatar cache, and temporary data.</source>
        <translation>Microsoft Teams arama günlükleri, avatar önbelleği ve geçici veriler.</translation>
    </message>
    <message>
        <source>Zoom Meeting Logs &amp; Temp</source>
        <translation>Zoom Toplantı Günlükleri ve Geçici Dosyaları</translation>
    </message>
    <message>
        <source>Zoom video conferencing log files.</source>
        <translation>Zoom video konferans günlük dosyaları.</translation>
    </message>
    <message>
        <source>Temp Binary/Script: %1</source>
        <translation>Geçici Yürütülebilir Dosya/Betik: %1</translation>
    </message>
    <message>
        <source>Standalone executable or script file (%1) dropped in Temporary directory. Usually leftover installer binaries or unwanted dropped scripts.</source>
        <translation>Geçici dizine bırakılmış tek başına yürütülebilir dosya veya betik (%1). Genellikle yükleyici artıkları veya istenmeyen bırakılmış betiklerdir.</translation>
    </message>
    <message>
        <source>Temp Dropped Executable Folder: %1</source>
        <translation>Yürütülebilir Dosya İçeren Geçici Klasör: %1</translation>
    </message>
    <message>
        <source>Temporary folder containing executable binaries (%1+ files). Safe to purge.</source>
        <translation>Yürütülebilir ikili dosyalar içeren geçici klasör (%1+ dosya). Güvenle temizlenebilir.</translation>
    </message>
    <message>
        <source>Orphaned AppData: %1</source>
        <translation>Sahipsiz AppData: %1</translation>
    </message>
    <message>
        <source>Orphaned AppData directory from uninstalled application &apos;%1&apos;. No matching installed app found in Windows Registry. It holds only caches, logs and temporary files, none changed for %2 days, and no installed program names it.</source>
        <translation>Kaldırılmış &apos;%1&apos; uygulamasından kalan sahipsiz AppData dizini. Windows Kayıt Defteri&apos;nde eşleşen yüklü uygulama bulunamadı. Yalnızca önbellekler, günlükler ve geçici dosyalar içerir; hiçbiri %2 gündür değişmedi ve hiçbir yüklü program onu anmıyor.</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Güvenli</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Önerilen</translation>
    </message>
    <message>
        <source>Caution</source>
        <translation>Dikkat</translation>
    </message>
    <message>
        <source>Developer Caches</source>
        <translation>Geliştirici Önbellekleri</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>Sistem Gereksiz Dosyaları</translation>
    </message>
    <message>
        <source>Browser Caches</source>
        <translation>Tarayıcı Önbellekleri</translation>
    </message>
    <message>
        <source>App Leftovers &amp; Logs</source>
        <translation>Uygulama Artıkları ve Günlükler</translation>
    </message>
    <message>
        <source>Suspicious Temp Executables</source>
        <translation>Şüpheli Geçici Yürütülebilir Dosyalar</translation>
    </message>
    <message>
        <source>Custom Targets</source>
        <translation>Özel Hedefler</translation>
    </message>
    <message>
        <source>Initializing system detectors...</source>
        <translation>Sistem algılayıcıları başlatılıyor...</translation>
    </message>
    <message>
        <source>Scan completed!</source>
        <translation>Tarama tamamlandı!</translation>
    </message>
    <message>
        <source>Failed to clean &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; temizlenemedi: %2</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 öğe</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 öğe</translation>
    </message>
    <message>
        <source>Kept %1: %2</source>
        <translation>%1 korundu: %2</translation>
    </message>
    <message>
        <source>Kept in use: %1</source>
        <translation>Kullanımda olduğu için korundu: %1</translation>
    </message>
    <message>
        <source>Kept %1 in use: %2</source>
        <translation>Kullanımda olan %1 korundu: %2</translation>
    </message>
    <message>
        <source>Kept %1 %2: %3</source>
        <translation>%1 korundu (%2): %3</translation>
    </message>
    <message>
        <source>Locked file in use: %1</source>
        <translation>Kilitli dosya kullanımda: %1</translation>
    </message>
    <message>
        <source>%1 is too large for the Recycle Bin; left in place.</source>
        <translation>%1: Geri Dönüşüm Kutusu için çok büyük; yerinde bırakıldı.</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin; left it in place: %2.</source>
        <translation>%1 Geri Dönüşüm Kutusu&apos;na taşınamadı; yerinde bırakıldı: %2.</translation>
    </message>
    <message>
        <source>Could not move %1 of %2 to the Recycle Bin; left it in place: %3.</source>
        <translation>%2 içinden %1 Geri Dönüşüm Kutusu&apos;na taşınamadı; yerinde bırakıldı: %3.</translation>
    </message>
    <message>
        <source>Could not move %1 of %2 to the Recycle Bin; left them in place: %3.</source>
        <translation>%2 içinden %1 Geri Dönüşüm Kutusu&apos;na taşınamadı; yerinde bırakıldılar: %3.</translation>
    </message>
    <message>
        <source>%1 of %2 is too large for the Recycle Bin; left in place.</source>
        <translation>%2 içinden %1 Geri Dönüşüm Kutusu için çok büyük; yerinde bırakıldı.</translation>
    </message>
    <message>
        <source>%1 of %2 are too large for the Recycle Bin; left in place.</source>
        <translation>%2 içinden %1 Geri Dönüşüm Kutusu için çok büyük; yerinde bırakıldı.</translation>
    </message>
    <message>
        <source>Rule &apos;%1&apos; %2; left out.</source>
        <translation>&apos;%1&apos; kuralı %2; dışarıda bırakıldı.</translation>
    </message>
    <message>
        <source>Kept %1 item %2</source>
        <translation>%1 öğe korundu: %2</translation>
    </message>
    <message>
        <source>Kept %1 items %2</source>
        <translation>%1 öğe korundu: %2</translation>
    </message>
    <message>
        <source>TEMP points at %1, which is not a temporary folder; skipped</source>
        <translation>TEMP, geçici klasör olmayan %1 konumunu gösteriyor; atlandı</translation>
    </message>
    <message>
        <source>%1 points at %2, which is not an application-data folder; its leftovers are not searched</source>
        <translation>%1, uygulama verisi klasörü olmayan %2 konumunu gösteriyor; artıkları aranmıyor</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Çöp Kutusu</translation>
    </message>
    <message>
        <source>Drive C</source>
        <translation>C Sürücüsü</translation>
    </message>
    <message>
        <source>%1: when it last changed is unknown; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>%1: son değişiklik zamanı bilinmiyor; bir sonraki derleme bunu yeniden oluşturur, bu da zaman alır. %4 içindeki %3 klasörü: hiçbir kilit dosyasında adı geçmeyen şeyler (elle kurulmuş bir paket) içerebilir; bunlar kaybolur.</translation>
    </message>
    <message>
        <source>%1: not touched for %2 days. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>%1: %2 gündür değişmedi. %4 içindeki %3 klasörü: hiçbir kilit dosyasında adı geçmeyen şeyler (elle kurulmuş bir paket) içerebilir; bunlar kaybolur.</translation>
    </message>
    <message>
        <source>in use: changed today; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>kullanımda: bugün değişti; bir sonraki derleme bunu yeniden oluşturur, bu da zaman alır. %4 içindeki %3 klasörü: hiçbir kilit dosyasında adı geçmeyen şeyler (elle kurulmuş bir paket) içerebilir; bunlar kaybolur.</translation>
    </message>
    <message>
        <source>in use: changed 1 day ago; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>kullanımda: 1 gün önce değişti; bir sonraki derleme bunu yeniden oluşturur, bu da zaman alır. %4 içindeki %3 klasörü: hiçbir kilit dosyasında adı geçmeyen şeyler (elle kurulmuş bir paket) içerebilir; bunlar kaybolur.</translation>
    </message>
    <message>
        <source>in use: changed %2 days ago; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>kullanımda: %2 gün önce değişti; bir sonraki derleme bunu yeniden oluşturur, bu da zaman alır. %4 içindeki %3 klasörü: hiçbir kilit dosyasında adı geçmeyen şeyler (elle kurulmuş bir paket) içerebilir; bunlar kaybolur.</translation>
    </message>
    <message>
        <source>%1: when it last changed is unknown; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>%1: son değişiklik zamanı bilinmiyor; bir sonraki derleme bunu yeniden oluşturur, bu da zaman alır. %4 içindeki %3 derleme çıktısı; araçları tarafından yeniden oluşturulur.</translation>
    </message>
    <message>
        <source>%1: not touched for %2 days. %3 build output of %4, made again by its tools.</source>
        <translation>%1: %2 gündür değişmedi. %4 içindeki %3 derleme çıktısı; araçları tarafından yeniden oluşturulur.</translation>
    </message>
    <message>
        <source>in use: changed today; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>kullanımda: bugün değişti; bir sonraki derleme bunu yeniden oluşturur, bu da zaman alır. %4 içindeki %3 derleme çıktısı; araçları tarafından yeniden oluşturulur.</translation>
    </message>
    <message>
        <source>in use: changed 1 day ago; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>kullanımda: 1 gün önce değişti; bir sonraki derleme bunu yeniden oluşturur, bu da zaman alır. %4 içindeki %3 derleme çıktısı; araçları tarafından yeniden oluşturulur.</translation>
    </message>
    <message>
        <source>in use: changed %2 days ago; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>kullanımda: %2 gün önce değişti; bir sonraki derleme bunu yeniden oluşturur, bu da zaman alır. %4 içindeki %3 derleme çıktısı; araçları tarafından yeniden oluşturulur.</translation>
    </message>
</context>
<context>
    <name>Header</name>
    <message>
        <source>⚡ Sorvanta Studio</source>
        <translation>⚡ Sorvanta Studio</translation>
    </message>
    <message>
        <source> ADMINISTRATOR </source>
        <translation> YÖNETİCİ </translation>
    </message>
    <message>
        <source> USER MODE </source>
        <translation> KULLANICI MODU </translation>
    </message>
    <message>
        <source>by @tovelbranck ↗</source>
        <translation>geliştiren: @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Master System &amp; Developer Build Cache Reclaimer</source>
        <translation>Sistem ve Geliştirici Önbelleği Temizleyici</translation>
    </message>
    <message>
        <source>🔍 Scan System</source>
        <translation>🔍 Sistemi Tara</translation>
    </message>
    <message>
        <source>🧪 Dry Run</source>
        <translation>🧪 Deneme Çalıştırması</translation>
    </message>
    <message>
        <source>🧹 Clean Selected</source>
        <translation>🧹 Seçilenleri Temizle</translation>
    </message>
    <message>
        <source>%1: %2 free of %3 (%4% used)</source>
        <translation>%1: %2 boş / %3 (%%4 dolu)</translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
</context>
<context>
    <name>SorvantaApp</name>
    <message>
        <source>🔍 Scan System</source>
        <translation>🔍 Sistemi Tara</translation>
    </message>
    <message>
        <source>%1 currently used (%2%)</source>
        <translation>%1 kullanımda (%%2)</translation>
    </message>
    <message>
        <source>Sorvanta Studio v2.0 - Performance &amp; Gaming Suite</source>
        <translation>Sorvanta Studio v2.0 - Performans ve Oyun Paketi</translation>
    </message>
    <message>
        <source>Total Scanned Junk</source>
        <translation>Toplam Gereksiz Dosya</translation>
    </message>
    <message numerus="yes">
        <source>%Ln total targets found</source>
        <comment>%Ln total target found</comment>
        <translation>
            <numerusform>Toplam %Ln hedef bulundu</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected for Cleanup</source>
        <translation>Temizlik İçin Seçilen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets selected</source>
        <comment>%Ln target selected</comment>
        <translation>
            <numerusform>%Ln hedef seçildi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: Free Space</source>
        <translation>%1: Boş Alan</translation>
    </message>
    <message>
        <source>🧹 Junk &amp; Cache Cleaner</source>
        <translation>🧹 Gereksiz Dosya ve Önbellek Temizleyici</translation>
    </message>
    <message>
        <source>🚀 Game &amp; RAM Booster</source>
        <translation>🚀 Oyun ve RAM Hızlandırıcı</translation>
    </message>
    <message>
        <source>⏳ Scanning...</source>
        <translation>⏳ Taranıyor...</translation>
    </message>
    <message numerus="yes">
        <source>%Ln total targets found in %1s</source>
        <comment>%Ln total target found in %1s</comment>
        <translation>
            <numerusform>%1 sn içinde toplam %Ln hedef bulundu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets selected for purge</source>
        <comment>%Ln target selected for purge</comment>
        <translation>
            <numerusform>Temizlenmek üzere %Ln hedef seçildi</numerusform>
        </translation>
    </message>
    <message>
        <source>No Targets Selected</source>
        <translation>Hedef Seçilmedi</translation>
    </message>
    <message>
        <source>Please check at least one item or category to clean.</source>
        <translation>Lütfen temizlemek için en az bir öğe veya kategori işaretleyin.</translation>
    </message>
    <message>
        <source>🧪 Dry-Run Simulation</source>
        <translation>🧪 Deneme Çalıştırması</translation>
    </message>
    <message>
        <source>🧹 System Cache Cleanup</source>
        <translation>🧹 Sistem Önbelleği Temizliği</translation>
    </message>
</context>
<context>
    <name>SpaceMap</name>
    <message>
        <source>Documents</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Archives and disk images</source>
        <translation>Arşivler ve disk görüntüleri</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programlar</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Safe junk: %1</source>
        <translation>Güvenli gereksiz dosya: %1</translation>
    </message>
    <message>
        <source>Recommended: %1</source>
        <translation>Önerilen: %1</translation>
    </message>
    <message>
        <source>Caution: %1</source>
        <translation>Dikkat: %1</translation>
    </message>
    <message>
        <source>%1, %2% of the folder above</source>
        <translation>%1, üst klasörün %%2 kadarı</translation>
    </message>
    <message>
        <source>Last changed %1</source>
        <translation>Son değişiklik: %1</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message numerus="yes">
        <source>Clean interrupted: reclaimed %1 of disk space; %2 of %n targets were handled, the rest left untouched.</source>
        <comment>Clean interrupted: reclaimed %1 of disk space; %2 of %n target was handled, the rest left untouched.</comment>
        <translation>
            <numerusform>Temizlik yarıda kesildi: %1 disk alanı geri kazanıldı; %n hedeften %2 tanesi işlendi, kalanına dokunulmadı.</numerusform>
        </translation>
    </message>
    <message>
        <source>✅ Clean Finished! Reclaimed %1 of disk space.</source>
        <translation>✅ Temizlik Bitti! %1 disk alanı geri kazanıldı.</translation>
    </message>
    <message>
        <source>Not everything was cleaned: %1, %2.</source>
        <translation>Her şey temizlenmedi: %1, %2.</translation>
    </message>
    <message>
        <source>Master System &amp; Developer Cache Cleaner</source>
        <translation>Kapsamlı Sistem ve Geliştirici Önbelleği Temizleyici</translation>
    </message>
    <message>
        <source>ADMINISTRATOR</source>
        <translation>YÖNETİCİ</translation>
    </message>
    <message>
        <source>USER MODE</source>
        <translation>KULLANICI MODU</translation>
    </message>
    <message>
        <source>Privilege Status: %1</source>
        <translation>Yetki Durumu: %1</translation>
    </message>
    <message>
        <source>Scan Analysis Complete (%1s)</source>
        <translation>Tarama Analizi Tamamlandı (%1 sn)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Targets Count</source>
        <translation>Hedef Sayısı</translation>
    </message>
    <message>
        <source>Reclaimable Size</source>
        <translation>Kazanılabilir Boyut</translation>
    </message>
    <message>
        <source>TOTAL RECLAIMABLE</source>
        <translation>TOPLAM KAZANILABİLİR</translation>
    </message>
    <message>
        <source>Only files changed more than %1 ago are offered.</source>
        <translation>Yalnızca en az %1 önce değiştirilmiş dosyalar önerilir.</translation>
    </message>
    <message>
        <source>Excluded: %1.</source>
        <translation>Hariç tutulan: %1.</translation>
    </message>
    <message>
        <source>Analyzing disk caches...</source>
        <translation>Disk önbellekleri analiz ediliyor...</translation>
    </message>
    <message>
        <source>No junk caches found. System is clean!</source>
        <translation>Gereksiz önbellek bulunamadı. Sistem temiz!</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean (Recommended and Caution ones to the Recycle Bin) %1 across %n targets?</source>
        <comment>Are you sure you want to clean (Recommended and Caution ones to the Recycle Bin) %1 across %n target?</comment>
        <translation>
            <numerusform>%n hedefteki %1 temizlensin mi (Önerilen ve Dikkat olanlar Geri Dönüşüm Kutusu&apos;na)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to permanently delete %1 across %n targets?</source>
        <comment>Are you sure you want to permanently delete %1 across %n target?</comment>
        <translation>
            <numerusform>%n hedefteki %1 kalıcı olarak silinsin mi?</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleanup cancelled by user.</source>
        <translation>Temizlik kullanıcı tarafından iptal edildi.</translation>
    </message>
    <message>
        <source>DRY-RUN SIMULATION</source>
        <translation>DENEME ÇALIŞTIRMASI</translation>
    </message>
    <message>
        <source>CLEANUP TO THE RECYCLE BIN</source>
        <translation>GERİ DÖNÜŞÜM KUTUSU&apos;NA TAŞIYARAK TEMİZLİK</translation>
    </message>
    <message>
        <source>PERMANENT CLEANUP</source>
        <translation>KALICI TEMİZLİK</translation>
    </message>
    <message>
        <source>Executing %1...</source>
        <translation>%1 yürütülüyor...</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>Temizleniyor...</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>İşleniyor: %1</translation>
    </message>
    <message>
        <source>Please enter Y or N</source>
        <translation>Lütfen Y veya N girin</translation>
    </message>
    <message numerus="yes">
        <source>Includes %n Caution targets (review before answering):</source>
        <comment>Includes %n Caution target (review before answering):</comment>
        <translation>
            <numerusform>%n Dikkat hedefi içerir (yanıtlamadan önce gözden geçirin):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left %n Caution targets alone (%1); name caution in --safety to clean them.</source>
        <comment>Left %n Caution target alone (%1); name caution in --safety to clean it.</comment>
        <translation>
            <numerusform>%n Dikkat hedefine dokunulmadı (%1); temizlemek için --safety içinde caution belirtin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n targets (%1) to the Recycle Bin; they take their space until the bin is emptied.</source>
        <comment>Moved %n target (%1) to the Recycle Bin; it takes its space until the bin is emptied.</comment>
        <translation>
            <numerusform>%n hedef (%1) Geri Dönüşüm Kutusu&apos;na taşındı; kutu boşaltılana kadar yer kaplar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n targets skipped</source>
        <comment>%n target skipped</comment>
        <translation>
            <numerusform>%n hedef atlandı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <comment>%n error</comment>
        <translation>
            <numerusform>%n hata</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::ProjectFoldersButton</name>
    <message>
        <source>Add a folder of projects</source>
        <translation>Proje klasörü ekle</translation>
    </message>
    <message>
        <source>Project folders…</source>
        <translation>Proje klasörleri…</translation>
    </message>
    <message>
        <source>Adds a folder to look for projects&apos; build output in, for this session, and scans again</source>
        <translation>Projelerin derleme çıktısının aranacağı bir klasörü bu oturum için ekler ve yeniden tarar</translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::SorvantaApp</name>
    <message>
        <source>Space Map</source>
        <translation>Disk Haritası</translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::SpaceMapTab</name>
    <message>
        <source>Sorvanta Studio</source>
        <translation>Sorvanta Studio</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Sürücü</translation>
    </message>
    <message>
        <source>Pick a drive</source>
        <translation>Bir sürücü seçin</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Sürücüler</translation>
    </message>
    <message>
        <source>Choose folder…</source>
        <translation>Klasör seç…</translation>
    </message>
    <message>
        <source>Walk status</source>
        <translation>Ölçüm durumu</translation>
    </message>
    <message>
        <source>Where you are</source>
        <translation>Bulunduğunuz konum</translation>
    </message>
    <message>
        <source>Show only this kind</source>
        <translation>Yalnızca bu türü göster</translation>
    </message>
    <message>
        <source>Kinds</source>
        <translation>Türler</translation>
    </message>
    <message>
        <source>Every kind</source>
        <translation>Tüm türler</translation>
    </message>
    <message>
        <source>Not changed for a year</source>
        <translation>Bir yıldır değişmeyenler</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>En büyük öğeler</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Pay</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Öğeler</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Değiştirme tarihi</translation>
    </message>
    <message>
        <source>Show in Explorer</source>
        <translation>Dosya Gezgini'nde göster</translation>
    </message>
    <message>
        <source>Clean…</source>
        <translation>Temizle…</translation>
    </message>
    <message>
        <source>Move to Recycle Bin…</source>
        <translation>Geri Dönüşüm Kutusu'na taşı…</translation>
    </message>
    <message>
        <source>Legend and totals by kind</source>
        <translation>Açıklama ve türe göre toplamlar</translation>
    </message>
    <message>
        <source>Measuring… %1 files, %2 — %3</source>
        <translation>Ölçülüyor… %1 dosya, %2 — %3</translation>
    </message>
    <message>
        <source>%1 — %2 free of %3</source>
        <translation>%1 — %2 boş / %3</translation>
    </message>
    <message>
        <source>Measuring %1…</source>
        <translation>%1 ölçülüyor…</translation>
    </message>
    <message>
        <source>%1 in %2 files and %3 folders (%4 on disk)</source>
        <translation>%2 dosya ve %3 klasörde %1 (diskte %4)</translation>
    </message>
    <message numerus="yes">
        <source>Access denied: %n folders, e.g. %1</source>
        <translation>
            <numerusform>Erişim reddedildi: %n klasör, örneğin %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleaning %1…</source>
        <translation>%1 temizleniyor…</translation>
    </message>
    <message>
        <source>Cleaned: %1 freed</source>
        <translation>Temizlendi: %1 boşaltıldı</translation>
    </message>
    <message>
        <source>%1 stays: a protected folder (a drive, the profile, a known folder, the Windows or program folders) or what holds one never goes to the Recycle Bin from here.</source>
        <translation>%1 yerinde kalır: korumalı bir klasör (bir sürücü, profil, bilinen bir klasör, Windows veya program klasörleri) ya da böyle bir klasörü içeren öğe buradan asla Geri Dönüşüm Kutusu'na gitmez.</translation>
    </message>
    <message>
        <source>Move %1 (%2) to the Recycle Bin?</source>
        <translation>%1 (%2) Geri Dönüşüm Kutusu'na taşınsın mı?</translation>
    </message>
    <message>
        <source>Moved %1 to the Recycle Bin.</source>
        <translation>%1 Geri Dönüşüm Kutusu'na taşındı.</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin; left it in place: %2</source>
        <translation>%1 Geri Dönüşüm Kutusu'na taşınamadı; yerinde bırakıldı: %2</translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::SpaceMapView</name>
    <message>
        <source>Space map</source>
        <translation>Disk haritası</translation>
    </message>
    <message>
        <source>Tiles sized by the space each item takes; the list beside it holds the same items</source>
        <translation>Her öğenin kapladığı alana göre boyutlanan kutucuklar; yanındaki liste aynı öğeleri içerir</translation>
    </message>
    <message>
        <source>Pick a drive or a folder to see where its space went.</source>
        <translation>Alanın nereye gittiğini görmek için bir sürücü veya klasör seçin.</translation>
    </message>
</context>
</TS>
