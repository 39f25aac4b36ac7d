<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>AgeFilterBox</name>
    <message>
        <source>Any age</source>
        <translation>Dowolny wiek</translation>
    </message>
    <message>
        <source>Older than 1 day</source>
        <translation>Starsze niż 1 dzień</translation>
    </message>
    <message>
        <source>Older than 1 week</source>
        <translation>Starsze niż 1 tydzień</translation>
    </message>
    <message>
        <source>Older than 1 month</source>
        <translation>Starsze niż 1 miesiąc</translation>
    </message>
    <message>
        <source>Age filter</source>
        <translation>Filtr wieku</translation>
    </message>
    <message>
        <source>Ages to offer</source>
        <translation>Wiek do zaoferowania</translation>
    </message>
    <message>
        <source>Offer only files not changed within this time</source>
        <translation>Proponuj tylko pliki niezmienione w tym czasie</translation>
    </message>
</context>
<context>
    <name>BoostTab</name>
    <message>
        <source>⚡ RUN ONE-CLICK GAME BOOST</source>
        <translation>⚡ URUCHOM BOOST GIER</translation>
    </message>
    <message>
        <source>Instantly trim background process RAM, flush GPU DirectX/NVIDIA/AMD shader caches, and reset network DNS for stutter-free gaming performance.</source>
        <translation>Natychmiast ogranicz pamięć RAM procesów w tle, wyczyść pamięć podręczną shaderów GPU DirectX/NVIDIA/AMD i zresetuj DNS, by gry działały płynnie.</translation>
    </message>
    <message>
        <source>🚀 GAME &amp; SYSTEM RAM BOOSTER</source>
        <translation>🚀 BOOST GIER I PAMIĘCI RAM</translation>
    </message>
    <message>
        <source>Optimization diagnostics log</source>
        <translation>Dziennik diagnostyki optymalizacji</translation>
    </message>
    <message>
        <source>System Optimizer Ready.</source>
        <translation>Optymalizator systemu gotowy.</translation>
    </message>
    <message>
        <source>Click &apos;Run One-Click Game Boost&apos; to optimize RAM, GPU caches, and network latency.</source>
        <translation>Kliknij „Uruchom boost gier”, aby zoptymalizować RAM, pamięć podręczną GPU i opóźnienia sieci.</translation>
    </message>
    <message>
        <source>📋 Optimization Diagnostics Log</source>
        <translation>📋 Dziennik diagnostyki optymalizacji</translation>
    </message>
    <message>
        <source>System RAM Memory: %1 Used (%2%)</source>
        <translation>Pamięć RAM systemu: %1 w użyciu (%2%)</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Łącznie: %1</translation>
    </message>
    <message>
        <source>Available: %1</source>
        <translation>Dostępne: %1</translation>
    </message>
    <message>
        <source>⏳ Optimizing Performance...</source>
        <translation>⏳ Optymalizowanie wydajności...</translation>
    </message>
    <message>
        <source>[BOOST] Starting Game Boost pipeline...</source>
        <translation>[BOOST] Uruchamianie boostu gier...</translation>
    </message>
    <message>
        <source>[RAM] Trimmed memory across %1 active background processes.</source>
        <translation>[RAM] Ograniczono pamięć %1 aktywnych procesów w tle.</translation>
    </message>
    <message>
        <source>[RAM] Reclaimed %1 of physical RAM!</source>
        <translation>[RAM] Odzyskano %1 fizycznej pamięci RAM!</translation>
    </message>
    <message>
        <source>[RAM] No measurable change in the physical RAM in use.</source>
        <translation>[RAM] Brak mierzalnej zmiany użycia fizycznej pamięci RAM.</translation>
    </message>
    <message>
        <source>[GPU] Cleared %1 of compiled GPU Shader Caches.</source>
        <translation>[GPU] Wyczyszczono %1 skompilowanej pamięci podręcznej shaderów GPU.</translation>
    </message>
    <message>
        <source>[NET] Flushed Windows DNS Resolver Cache successfully.</source>
        <translation>[NET] Pomyślnie opróżniono pamięć podręczną programu rozpoznawania nazw DNS.</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>nie podano przyczyny</translation>
    </message>
    <message>
        <source>[NET] The DNS resolver cache was not flushed: %1.</source>
        <translation>[NET] Nie opróżniono pamięci podręcznej DNS: %1.</translation>
    </message>
    <message>
        <source>Last boost: the DNS flush failed (%1).</source>
        <translation>Ostatni boost: opróżnianie DNS nie powiodło się (%1).</translation>
    </message>
    <message>
        <source>=== BOOST COMPLETE ===</source>
        <translation>=== BOOST ZAKOŃCZONY ===</translation>
    </message>
    <message>
        <source>Total Space &amp; Memory Reclaimed: %1</source>
        <translation>Łącznie odzyskane miejsce i pamięć: %1</translation>
    </message>
</context>
<context>
    <name>TargetListModel</name>
    <message>
        <source>Total: %1 (%2)</source>
        <translation>Łącznie: %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets</source>
        <comment>%Ln target</comment>
        <translation>
            <numerusform>%Ln pozycja</numerusform>
            <numerusform>%Ln pozycje</numerusform>
            <numerusform>%Ln pozycji</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <comment>%Ln item</comment>
        <translation>
            <numerusform>%Ln element</numerusform>
            <numerusform>%Ln elementy</numerusform>
            <numerusform>%Ln elementów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanerTab</name>
    <message>
        <source>🔎 Search targets by name, path, or extension...</source>
        <translation>🔎 Szukaj pozycji według nazwy, ścieżki lub rozszerzenia...</translation>
    </message>
    <message>
        <source>Search targets</source>
        <translation>Szukaj pozycji</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Safe &amp; Recommended Only</source>
        <translation>Tylko bezpieczne i zalecane</translation>
    </message>
    <message>
        <source>Ticks every target the search shows</source>
        <translation>Zaznacza każdą pozycję widoczną w wynikach wyszukiwania</translation>
    </message>
    <message>
        <source>Unticks every target the search shows</source>
        <translation>Odznacza każdą pozycję widoczną w wynikach wyszukiwania</translation>
    </message>
    <message>
        <source>Ticks the Safe and Recommended targets the search shows and unticks its Caution ones</source>
        <translation>Zaznacza widoczne pozycje Bezpieczne i Zalecane, a odznacza pozycje Ostrożnie</translation>
    </message>
    <message>
        <source>No targets match “%1”</source>
        <translation>Brak pozycji pasujących do „%1”</translation>
    </message>
    <message>
        <source>Click &apos;Scan System&apos; to analyze system junk, developer caches, and browser storage.</source>
        <translation>Kliknij „Skanuj system”, aby przeanalizować śmieci systemowe, pamięć podręczną narzędzi deweloperskich i przeglądarek.</translation>
    </message>
</context>
<context>
    <name>CategoryView</name>
    <message>
        <source>Targets to clean</source>
        <translation>Pozycje do wyczyszczenia</translation>
    </message>
</context>
<context>
    <name>CleanProgressModal</name>
    <message>
        <source>Preparing operation...</source>
        <translation>Przygotowywanie operacji...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Developed by @tovelbranck ↗</source>
        <translation>Autor: @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Cleanup log</source>
        <translation>Dziennik czyszczenia</translation>
    </message>
    <message>
        <source>Processed %1/%2 | %3: %4</source>
        <translation>Przetworzono %1/%2 | %3: %4</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <comment>%Ln item</comment>
        <translation>
            <numerusform>%Ln element</numerusform>
            <numerusform>%Ln elementy</numerusform>
            <numerusform>%Ln elementów</numerusform>
        </translation>
    </message>
    <message>
        <source>Would free</source>
        <translation>Zwolniłoby</translation>
    </message>
    <message>
        <source>Freed</source>
        <translation>Zwolniono</translation>
    </message>
    <message>
        <source> | In the Recycle Bin: %1</source>
        <translation> | W Koszu: %1</translation>
    </message>
    <message>
        <source>[WOULD CLEAN] %1</source>
        <translation>[ZOSTAŁOBY WYCZYSZCZONE] %1</translation>
    </message>
    <message>
        <source>[RECYCLED] %1</source>
        <translation>[W KOSZU] %1</translation>
    </message>
    <message>
        <source>[CLEAN] %1</source>
        <translation>[WYCZYSZCZONO] %1</translation>
    </message>
    <message>
        <source>✅ Dry Run Complete</source>
        <translation>✅ Symulacja zakończona</translation>
    </message>
    <message>
        <source>Dry run: %1 would be freed; nothing was deleted</source>
        <translation>Symulacja: zwolniłoby %1; nic nie usunięto</translation>
    </message>
    <message>
        <source>=== SUMMARY ===</source>
        <translation>=== PODSUMOWANIE ===</translation>
    </message>
    <message>
        <source>Would be freed: %1 (dry run: nothing was deleted)</source>
        <translation>Zostałoby zwolnione: %1 (symulacja: nic nie usunięto)</translation>
    </message>
    <message>
        <source>✅ Cleanup Operation Complete!</source>
        <translation>✅ Czyszczenie zakończone!</translation>
    </message>
    <message>
        <source>Reclaimed %1 of disk space; %2 moved to the Recycle Bin.</source>
        <translation>Odzyskano %1 miejsca; %2 przeniesiono do Kosza.</translation>
    </message>
    <message>
        <source>Successfully reclaimed %1 of disk space!</source>
        <translation>Pomyślnie odzyskano %1 miejsca na dysku!</translation>
    </message>
    <message>
        <source>Total Space Reclaimed: %1</source>
        <translation>Łącznie odzyskane miejsce: %1</translation>
    </message>
    <message>
        <source>Moved to the Recycle Bin: %1 (not freed until it is emptied)</source>
        <translation>Przeniesiono do Kosza: %1 (miejsce zwolni się po opróżnieniu Kosza)</translation>
    </message>
    <message>
        <source>Skipped/Locked items: %1</source>
        <translation>Pominięte/zablokowane elementy: %1</translation>
    </message>
    <message>
        <source>[NOT RECYCLED] %1</source>
        <translation>[NIE PRZENIESIONO DO KOSZA] %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>ConfirmEntry</name>
    <message>
        <source>Path: %1</source>
        <translation>Ścieżka: %1</translation>
    </message>
    <message>
        <source>, check before cleaning</source>
        <translation>, sprawdź przed czyszczeniem</translation>
    </message>
</context>
<context>
    <name>ConfirmList</name>
    <message>
        <source>Targets to be cleaned</source>
        <translation>Pozycje do wyczyszczenia</translation>
    </message>
</context>
<context>
    <name>ConfirmModal</name>
    <message>
        <source>🧹 Confirm System Cleanup - Sorvanta Studio</source>
        <translation>🧹 Potwierdź czyszczenie systemu - Sorvanta Studio</translation>
    </message>
    <message>
        <source>Move Recommended and Caution items to the Recycle Bin</source>
        <translation>Przenieś pozycje Zalecane i Ostrożnie do Kosza</translation>
    </message>
    <message>
        <source>I confirm and want to delete the selected items listed above.</source>
        <translation>Potwierdzam i chcę usunąć wybrane elementy wymienione powyżej.</translation>
    </message>
    <message>
        <source>Cancel / Keep Files</source>
        <translation>Anuluj / Zachowaj pliki</translation>
    </message>
    <message>
        <source>⚡ Clean Files Now</source>
        <translation>⚡ Wyczyść pliki teraz</translation>
    </message>
    <message>
        <source>🧹 Confirm System Cleanup</source>
        <translation>🧹 Potwierdź czyszczenie systemu</translation>
    </message>
    <message>
        <source>Developed by @tovelbranck ↗</source>
        <translation>Autor: @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Ready to free up %1 of disk space</source>
        <translation>Gotowe do zwolnienia %1 miejsca na dysku</translation>
    </message>
    <message numerus="yes">
        <source>You have selected %Ln targets for cleanup. </source>
        <comment>You have selected %Ln target for cleanup. </comment>
        <translation>
            <numerusform>Wybrano %Ln pozycję do wyczyszczenia. </numerusform>
            <numerusform>Wybrano %Ln pozycje do wyczyszczenia. </numerusform>
            <numerusform>Wybrano %Ln pozycji do wyczyszczenia. </numerusform>
        </translation>
    </message>
    <message>
        <source>The Safe ones will be deleted from your computer; the Recommended and Caution ones (%1) go to the Recycle Bin, where they take their space until it is emptied.</source>
        <translation>Pozycje Bezpieczne zostaną usunięte z komputera; pozycje Zalecane i Ostrożnie (%1) trafią do Kosza i będą zajmować miejsce, dopóki nie zostanie opróżniony.</translation>
    </message>
    <message>
        <source>The files listed below will be safely deleted from your computer.</source>
        <translation>Pliki wymienione poniżej zostaną bezpiecznie usunięte z komputera.</translation>
    </message>
    <message>
        <source> (Includes custom app leftover folders selected by you).</source>
        <translation> (W tym wybrane przez Ciebie foldery pozostałości aplikacji).</translation>
    </message>
</context>
<context>
    <name>CreditButton</name>
    <message>
        <source>Opens %1 in the browser</source>
        <translation>Otwiera %1 w przeglądarce</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>%1&apos;s Chromium disk cache, recognised by the files Chromium writes for it. Made again as the app needs it.</source>
        <translation>Pamięć podręczna dysku Chromium aplikacji %1, rozpoznana po plikach, które Chromium dla niej zapisuje. Tworzona ponownie, gdy aplikacja jej potrzebuje.</translation>
    </message>
    <message>
        <source>Crash reports (memory dumps) Crashpad saved for %1.</source>
        <translation>Raporty awarii (zrzuty pamięci) zapisane przez Crashpad dla %1.</translation>
    </message>
    <message>
        <source>Spotify Offline Cache &amp; Data</source>
        <translation>Pamięć podręczna i dane offline Spotify</translation>
    </message>
    <message>
        <source>Cached songs and audio streams from Spotify.</source>
        <translation>Utwory i strumienie audio Spotify zapisane w pamięci podręcznej.</translation>
    </message>
    <message>
        <source>Discord Media &amp; GPU Cache</source>
        <translation>Pamięć podręczna multimediów i GPU Discord</translation>
    </message>
    <message>
        <source>Discord app media cache and Electron runtime cache.</source>
        <translation>Pamięć podręczna multimediów aplikacji Discord i środowiska Electron.</translation>
    </message>
    <message>
        <source>Slack App Cache</source>
        <translation>Pamięć podręczna Slack</translation>
    </message>
    <message>
        <source>Slack webview assets and image cache.</source>
        <translation>Zasoby widoku web i pamięć podręczna obrazów Slack.</translation>
    </message>
    <message>
        <source>Thunderbird Cache</source>
        <translation>Pamięć podręczna Thunderbird</translation>
    </message>
    <message>
        <source>Web content Thunderbird downloaded for messages and its pages, and the scripts it compiled to start faster. Mail stays in the profile.</source>
        <translation>Treści sieciowe pobrane przez Thunderbird dla wiadomości i jego stron oraz skrypty skompilowane dla szybszego startu. Poczta zostaje w profilu.</translation>
    </message>
    <message>
        <source>Flatpak App Caches</source>
        <translation>Pamięć podręczna aplikacji Flatpak</translation>
    </message>
    <message>
        <source>The cache folder of each Flatpak app. Apps make their caches again; one that keeps media for offline use downloads it again.</source>
        <translation>Folder pamięci podręcznej każdej aplikacji Flatpak. Aplikacje odtworzą pamięć podręczną; te, które przechowują multimedia offline, pobiorą je ponownie.</translation>
    </message>
    <message>
        <source>Snap App Caches</source>
        <translation>Pamięć podręczna aplikacji Snap</translation>
    </message>
    <message>
        <source>The cache folder of each snap. Apps make their caches again; one that keeps media for offline use downloads it again.</source>
        <translation>Folder pamięci podręcznej każdego snapa. Aplikacje odtworzą pamięć podręczną; te, które przechowują multimedia offline, pobiorą je ponownie.</translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation>Pamięć podręczna Google Chrome</translation>
    </message>
    <message>
        <source>Google Chrome web cache, script bytecode cache, and GPU shader cache.</source>
        <translation>Pamięć podręczna stron, kodu bajtowego skryptów i shaderów GPU Google Chrome.</translation>
    </message>
    <message>
        <source>Chromium Cache</source>
        <translation>Pamięć podręczna Chromium</translation>
    </message>
    <message>
        <source>Chromium web cache, script bytecode cache, and GPU shader cache.</source>
        <translation>Pamięć podręczna stron, kodu bajtowego skryptów i shaderów GPU Chromium.</translation>
    </message>
    <message>
        <source>Microsoft Edge Cache</source>
        <translation>Pamięć podręczna Microsoft Edge</translation>
    </message>
    <message>
        <source>Microsoft Edge browser HTTP cache, script cache, and shader cache.</source>
        <translation>Pamięć podręczna HTTP, skryptów i shaderów przeglądarki Microsoft Edge.</translation>
    </message>
    <message>
        <source>Mozilla Firefox Cache</source>
        <translation>Pamięć podręczna Mozilla Firefox</translation>
    </message>
    <message>
        <source>Mozilla Firefox offline web cache and media cache files.</source>
        <translation>Pliki pamięci podręcznej stron offline i multimediów Mozilla Firefox.</translation>
    </message>
    <message>
        <source>Mozilla Firefox Startup Cache</source>
        <translation>Pamięć podręczna uruchamiania Mozilla Firefox</translation>
    </message>
    <message>
        <source>Scripts and interface files Firefox compiled to start faster. Made again on its next start.</source>
        <translation>Skrypty i pliki interfejsu skompilowane przez Firefox dla szybszego startu. Tworzone ponownie przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>Brave Browser Cache</source>
        <translation>Pamięć podręczna przeglądarki Brave</translation>
    </message>
    <message>
        <source>Brave privacy browser disk cache and V8 JS code cache.</source>
        <translation>Pamięć podręczna dysku i kodu JS V8 przeglądarki Brave.</translation>
    </message>
    <message>
        <source>Vivaldi Browser Cache</source>
        <translation>Pamięć podręczna przeglądarki Vivaldi</translation>
    </message>
    <message>
        <source>Vivaldi web browser cache data.</source>
        <translation>Dane pamięci podręcznej przeglądarki Vivaldi.</translation>
    </message>
    <message>
        <source>NPM Package Cache</source>
        <translation>Pamięć podręczna pakietów NPM</translation>
    </message>
    <message>
        <source>Downloaded NPM packages and tarballs. Automatically re-downloaded when npm install runs.</source>
        <translation>Pobrane pakiety i archiwa NPM. Pobierane ponownie automatycznie przy npm install.</translation>
    </message>
    <message>
        <source>Yarn Cache</source>
        <translation>Pamięć podręczna Yarn</translation>
    </message>
    <message>
        <source>Yarn package manager cached tarballs and metadata.</source>
        <translation>Archiwa i metadane w pamięci podręcznej menedżera pakietów Yarn.</translation>
    </message>
    <message>
        <source>PNPM Cache Store</source>
        <translation>Magazyn pamięci podręcznej PNPM</translation>
    </message>
    <message>
        <source>PNPM global package content addressable store.</source>
        <translation>Globalny magazyn pakietów PNPM adresowany treścią.</translation>
    </message>
    <message>
        <source>Python Pip Wheel Cache</source>
        <translation>Pamięć podręczna pakietów wheel Python Pip</translation>
    </message>
    <message>
        <source>Cached Python wheels and PyPI HTTP download cache.</source>
        <translation>Pakiety wheel Pythona i pamięć podręczna pobrań HTTP z PyPI.</translation>
    </message>
    <message>
        <source>Poetry &amp; UV Cache</source>
        <translation>Pamięć podręczna Poetry i UV</translation>
    </message>
    <message>
        <source>Poetry virtual environment artifact cache and UV fast-pip package cache.</source>
        <translation>Pamięć podręczna artefaktów środowisk wirtualnych Poetry i pakietów UV.</translation>
    </message>
    <message>
        <source>Gradle Build &amp; Dependency Cache</source>
        <translation>Pamięć podręczna kompilacji i zależności Gradle</translation>
    </message>
    <message>
        <source>Downloaded Gradle JARs, transformed classes, and daemon build logs.</source>
        <translation>Pobrane pliki JAR Gradle, przekształcone klasy i dzienniki kompilacji demona.</translation>
    </message>
    <message>
        <source>Maven Local Build Cache</source>
        <translation>Lokalna pamięć podręczna kompilacji Maven</translation>
    </message>
    <message>
        <source>Maven local repository: downloaded dependencies, and the builds of your own projects that mvn install put there. Dependencies download again on the next build; your own builds must be built again.</source>
        <translation>Lokalne repozytorium Maven: pobrane zależności oraz kompilacje Twoich projektów umieszczone tam przez mvn install. Zależności zostaną pobrane przy następnej kompilacji; własne projekty trzeba skompilować ponownie.</translation>
    </message>
    <message>
        <source>Rust Cargo Registry Cache</source>
        <translation>Pamięć podręczna rejestru Rust Cargo</translation>
    </message>
    <message>
        <source>Rust cargo downloaded crate source archives and git index databases.</source>
        <translation>Pobrane przez cargo archiwa źródeł crate&apos;ów i bazy indeksu git.</translation>
    </message>
    <message>
        <source>Go Build Cache</source>
        <translation>Pamięć podręczna kompilacji Go</translation>
    </message>
    <message>
        <source>Compiled Go object files, packages, and module download archives.</source>
        <translation>Skompilowane pliki obiektowe Go, pakiety i pobrane archiwa modułów.</translation>
    </message>
    <message>
        <source>VS Code Caches</source>
        <translation>Pamięć podręczna VS Code</translation>
    </message>
    <message>
        <source>VS Code web cache, compiled code of past versions, and downloaded extension packages.</source>
        <translation>Pamięć podręczna stron VS Code, skompilowany kod starszych wersji i pobrane pakiety rozszerzeń.</translation>
    </message>
    <message>
        <source>JetBrains System Caches</source>
        <translation>Pamięć podręczna systemowa JetBrains</translation>
    </message>
    <message>
        <source>Indexes, logs and temporary files of each IntelliJ, PyCharm and other JetBrains IDE version. Projects are indexed again when next opened.</source>
        <translation>Indeksy, dzienniki i pliki tymczasowe każdej wersji IntelliJ, PyCharm i innych IDE JetBrains. Projekty zostaną ponownie zindeksowane przy otwarciu.</translation>
    </message>
    <message>
        <source>File system caches of each IntelliJ, PyCharm and other JetBrains IDE version. They hold the file contents of the IDE&apos;s Local History too, which is lost with them.</source>
        <translation>Pamięć podręczna systemu plików każdej wersji IntelliJ, PyCharm i innych IDE JetBrains. Zawiera też treść Local History IDE, która zostanie utracona.</translation>
    </message>
    <message>
        <source>NuGet Global Packages</source>
        <translation>Globalne pakiety NuGet</translation>
    </message>
    <message>
        <source>Extracted NuGet packages used by .NET builds. Restored again by the next dotnet restore.</source>
        <translation>Rozpakowane pakiety NuGet używane przez kompilacje .NET. Przywracane przy następnym dotnet restore.</translation>
    </message>
    <message>
        <source>NuGet HTTP Cache</source>
        <translation>Pamięć podręczna HTTP NuGet</translation>
    </message>
    <message>
        <source>Downloaded NuGet package files and feed responses.</source>
        <translation>Pobrane pliki pakietów NuGet i odpowiedzi źródeł.</translation>
    </message>
    <message>
        <source>Bun Install Cache</source>
        <translation>Pamięć podręczna instalacji Bun</translation>
    </message>
    <message>
        <source>Packages downloaded by bun install. Bun hard-links them into projects, so the size shown counts files that projects may share; deleting the cache frees only what no project links to.</source>
        <translation>Pakiety pobrane przez bun install. Bun dowiązuje je twardo do projektów, więc podany rozmiar obejmuje pliki współdzielone z projektami; usunięcie zwalnia tylko to, do czego nie prowadzi żadne dowiązanie.</translation>
    </message>
    <message>
        <source>Deno Module Cache</source>
        <translation>Pamięć podręczna modułów Deno</translation>
    </message>
    <message>
        <source>Remote modules, npm packages and compiled code cached by Deno.</source>
        <translation>Zdalne moduły, pakiety npm i skompilowany kod w pamięci podręcznej Deno.</translation>
    </message>
    <message>
        <source>Test Automation Browsers</source>
        <translation>Przeglądarki do automatyzacji testów</translation>
    </message>
    <message>
        <source>Browser builds downloaded by Playwright and Puppeteer. Downloaded again on the next install.</source>
        <translation>Kompilacje przeglądarek pobrane przez Playwright i Puppeteer. Pobierane ponownie przy następnej instalacji.</translation>
    </message>
    <message>
        <source>Cypress Binary Cache</source>
        <translation>Pamięć podręczna plików binarnych Cypress</translation>
    </message>
    <message>
        <source>Cypress test runner binaries for every installed version.</source>
        <translation>Pliki binarne narzędzia testowego Cypress dla każdej zainstalowanej wersji.</translation>
    </message>
    <message>
        <source>Electron Download Cache</source>
        <translation>Pamięć podręczna pobrań Electron</translation>
    </message>
    <message>
        <source>Electron release archives downloaded for builds and installs.</source>
        <translation>Archiwa wydań Electron pobrane dla kompilacji i instalacji.</translation>
    </message>
    <message>
        <source>node-gyp Headers Cache</source>
        <translation>Pamięć podręczna nagłówków node-gyp</translation>
    </message>
    <message>
        <source>Node.js headers downloaded to build native addons.</source>
        <translation>Nagłówki Node.js pobrane do kompilacji natywnych dodatków.</translation>
    </message>
    <message>
        <source>ccache Compiler Cache</source>
        <translation>Pamięć podręczna kompilatora ccache</translation>
    </message>
    <message>
        <source>Cached C and C++ compiler outputs. Builds run slower until it fills again.</source>
        <translation>Zapisane wyniki kompilatorów C i C++. Kompilacje będą wolniejsze, dopóki się ponownie nie zapełni.</translation>
    </message>
    <message>
        <source>Composer Cache</source>
        <translation>Pamięć podręczna Composer</translation>
    </message>
    <message>
        <source>PHP packages and metadata downloaded by Composer.</source>
        <translation>Pakiety PHP i metadane pobrane przez Composer.</translation>
    </message>
    <message>
        <source>Thumbnail Cache</source>
        <translation>Pamięć podręczna miniatur</translation>
    </message>
    <message>
        <source>Cached previews of images and documents made by file managers. Made again when needed.</source>
        <translation>Podglądy obrazów i dokumentów utworzone przez menedżery plików. Tworzone ponownie w razie potrzeby.</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <translation>Pamięć podręczna czcionek</translation>
    </message>
    <message>
        <source>Lists of the fonts in your font folders that fontconfig keeps so programs start faster. Made again when a program next looks for fonts.</source>
        <translation>Listy czcionek z Twoich folderów czcionek, które fontconfig przechowuje, aby programy startowały szybciej. Tworzone ponownie, gdy program znów szuka czcionek.</translation>
    </message>
    <message>
        <source>Colour Conversion Cache</source>
        <translation>Pamięć podręczna konwersji kolorów</translation>
    </message>
    <message>
        <source>The fastest pixel format conversions babl measured for GIMP and GEGL. Measured again when needed.</source>
        <translation>Najszybsze konwersje formatów pikseli zmierzone przez babl dla GIMP i GEGL. Mierzone ponownie w razie potrzeby.</translation>
    </message>
    <message>
        <source>dconf Change Flag</source>
        <translation>Znacznik zmian dconf</translation>
    </message>
    <message>
        <source>The file dconf marks when settings change, kept in the cache folder when there is no runtime folder. Your settings are kept elsewhere and stay.</source>
        <translation>Plik, który dconf oznacza przy zmianie ustawień, trzymany w folderze pamięci podręcznej, gdy brak folderu runtime. Ustawienia są przechowywane gdzie indziej i pozostaną.</translation>
    </message>
    <message>
        <source>Files and folders you moved to the Trash, waiting to be permanently deleted.</source>
        <translation>Pliki i foldery przeniesione do Kosza, czekające na trwałe usunięcie.</translation>
    </message>
    <message>
        <source>APT Package Downloads</source>
        <translation>Pobrane pakiety APT</translation>
    </message>
    <message>
        <source>Package files downloaded by apt for installs and upgrades already done.</source>
        <translation>Pliki pakietów pobrane przez apt dla wykonanych już instalacji i aktualizacji.</translation>
    </message>
    <message>
        <source>systemd Core Dumps</source>
        <translation>Zrzuty pamięci systemd</translation>
    </message>
    <message>
        <source>Memory images of crashed programs kept by systemd-coredump for debugging.</source>
        <translation>Obrazy pamięci programów, które uległy awarii, przechowywane przez systemd-coredump do debugowania.</translation>
    </message>
    <message>
        <source>NVIDIA OpenGL &amp; Vulkan Cache</source>
        <translation>Pamięć podręczna NVIDIA OpenGL i Vulkan</translation>
    </message>
    <message>
        <source>Compiled OpenGL, Vulkan, and CUDA compute shader cache.</source>
        <translation>Pamięć podręczna skompilowanych shaderów OpenGL, Vulkan i obliczeń CUDA.</translation>
    </message>
    <message>
        <source>Mesa Shader Cache</source>
        <translation>Pamięć podręczna shaderów Mesa</translation>
    </message>
    <message>
        <source>Compiled OpenGL and Vulkan shaders of the Mesa drivers (AMD, Intel and others). Games recompile them on their next start.</source>
        <translation>Skompilowane shadery OpenGL i Vulkan sterowników Mesa (AMD, Intel i inne). Gry skompilują je ponownie przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>Steam Shader Pre-Caching</source>
        <translation>Wstępne buforowanie shaderów Steam</translation>
    </message>
    <message>
        <source>Shaders Steam compiled or downloaded for each game. Games recompile them on their next start.</source>
        <translation>Shadery skompilowane lub pobrane przez Steam dla każdej gry. Gry skompilują je ponownie przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>Opera Browser Cache</source>
        <translation>Pamięć podręczna przeglądarki Opera</translation>
    </message>
    <message>
        <source>Opera web browser cache and asset storage.</source>
        <translation>Pamięć podręczna i magazyn zasobów przeglądarki Opera.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Google Chrome profile. Chrome fills them again as pages are visited.</source>
        <translation>Pamięć podręczna stron, skryptów i shaderów GPU każdego profilu Google Chrome. Chrome zapełni ją ponownie podczas przeglądania stron.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Google Chrome profiles. Rebuilt or downloaded again as Chrome needs them.</source>
        <translation>Pamięć podręczna shaderów GPU i pobrane aktualizacje składników wspólne dla wszystkich profili Google Chrome. Odtwarzane lub pobierane ponownie w razie potrzeby.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Microsoft Edge profile. Edge fills them again as pages are visited.</source>
        <translation>Pamięć podręczna stron, skryptów i shaderów GPU każdego profilu Microsoft Edge. Edge zapełni ją ponownie podczas przeglądania stron.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Microsoft Edge profiles. Rebuilt or downloaded again as Edge needs them.</source>
        <translation>Pamięć podręczna shaderów GPU i pobrane aktualizacje składników wspólne dla wszystkich profili Microsoft Edge. Odtwarzane lub pobierane ponownie w razie potrzeby.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Brave profile. Brave fills them again as pages are visited.</source>
        <translation>Pamięć podręczna stron, skryptów i shaderów GPU każdego profilu Brave. Brave zapełni ją ponownie podczas przeglądania stron.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Brave profiles. Rebuilt or downloaded again as Brave needs them.</source>
        <translation>Pamięć podręczna shaderów GPU i pobrane aktualizacje składników wspólne dla wszystkich profili Brave. Odtwarzane lub pobierane ponownie w razie potrzeby.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Vivaldi profile. Vivaldi fills them again as pages are visited.</source>
        <translation>Pamięć podręczna stron, skryptów i shaderów GPU każdego profilu Vivaldi. Vivaldi zapełni ją ponownie podczas przeglądania stron.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Vivaldi profiles. Rebuilt or downloaded again as Vivaldi needs them.</source>
        <translation>Pamięć podręczna shaderów GPU i pobrane aktualizacje składników wspólne dla wszystkich profili Vivaldi. Odtwarzane lub pobierane ponownie w razie potrzeby.</translation>
    </message>
    <message>
        <source>VS Code Workspace Storage &amp; Cache</source>
        <translation>Magazyn obszarów roboczych i pamięć podręczna VS Code</translation>
    </message>
    <message>
        <source>What VS Code and its extensions keep for each folder or workspace opened: open editors, layout, extension data and chat sessions. Every workspace starts afresh without it.</source>
        <translation>To, co VS Code i jego rozszerzenia przechowują dla każdego otwartego folderu lub obszaru roboczego: otwarte edytory, układ, dane rozszerzeń i sesje czatu. Bez tego każdy obszar roboczy zaczyna od nowa.</translation>
    </message>
    <message>
        <source>VS Code web cache, compiled code of past versions, and extension caches. Made again as VS Code needs them.</source>
        <translation>Pamięć podręczna stron VS Code, skompilowany kod starszych wersji i pamięć podręczna rozszerzeń. Tworzone ponownie w razie potrzeby.</translation>
    </message>
    <message>
        <source>Indexes, logs and temporary files of each IntelliJ, PyCharm and Android Studio version. Projects are indexed again when next opened.</source>
        <translation>Indeksy, dzienniki i pliki tymczasowe każdej wersji IntelliJ, PyCharm i Android Studio. Projekty zostaną ponownie zindeksowane przy otwarciu.</translation>
    </message>
    <message>
        <source>File system caches of each IntelliJ, PyCharm and Android Studio version. They hold the file contents of the IDE&apos;s Local History too, which is lost with them.</source>
        <translation>Pamięć podręczna systemu plików każdej wersji IntelliJ, PyCharm i Android Studio. Zawiera też treść Local History IDE, która zostanie utracona.</translation>
    </message>
    <message>
        <source>NuGet HTTP &amp; Plugin Cache</source>
        <translation>Pamięć podręczna HTTP i wtyczek NuGet</translation>
    </message>
    <message>
        <source>Downloaded NuGet package files and plugin query results. Downloaded again when a restore needs them.</source>
        <translation>Pobrane pliki pakietów NuGet i wyniki zapytań wtyczek. Pobierane ponownie, gdy przywracanie ich potrzebuje.</translation>
    </message>
    <message>
        <source>Every NuGet package restored on this machine, unpacked. Each .NET project downloads its packages again on its next restore.</source>
        <translation>Każdy pakiet NuGet przywrócony na tym komputerze, rozpakowany. Każdy projekt .NET pobierze swoje pakiety przy następnym przywracaniu.</translation>
    </message>
    <message>
        <source>Packages downloaded by bun install. Downloaded again when bun install next runs.</source>
        <translation>Pakiety pobrane przez bun install. Pobierane ponownie przy następnym bun install.</translation>
    </message>
    <message>
        <source>Remote modules, npm packages and compiled code cached by Deno. Downloaded and compiled again on the next run.</source>
        <translation>Zdalne moduły, pakiety npm i skompilowany kod w pamięci podręcznej Deno. Pobierane i kompilowane ponownie przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>Composer Package Cache</source>
        <translation>Pamięć podręczna pakietów Composer</translation>
    </message>
    <message>
        <source>PHP package archives and repository metadata cached by Composer. Downloaded again on the next install.</source>
        <translation>Archiwa pakietów PHP i metadane repozytoriów w pamięci podręcznej Composer. Pobierane ponownie przy następnej instalacji.</translation>
    </message>
    <message>
        <source>Node.js headers and libraries downloaded to build native addons. Downloaded again at the next native build.</source>
        <translation>Nagłówki i biblioteki Node.js pobrane do kompilacji natywnych dodatków. Pobierane ponownie przy następnej kompilacji natywnej.</translation>
    </message>
    <message>
        <source>Electron release archives downloaded by npm installs. Downloaded again when needed.</source>
        <translation>Archiwa wydań Electron pobrane przez npm install. Pobierane ponownie w razie potrzeby.</translation>
    </message>
    <message>
        <source>Playwright Test Browsers</source>
        <translation>Przeglądarki testowe Playwright</translation>
    </message>
    <message>
        <source>Browser builds downloaded by playwright install. Tests cannot start until they are installed again.</source>
        <translation>Kompilacje przeglądarek pobrane przez playwright install. Testy nie uruchomią się, dopóki nie zostaną ponownie zainstalowane.</translation>
    </message>
    <message>
        <source>Puppeteer Test Browsers</source>
        <translation>Przeglądarki testowe Puppeteer</translation>
    </message>
    <message>
        <source>Chrome and Firefox builds downloaded for Puppeteer. Scripts cannot start them until they are installed again.</source>
        <translation>Kompilacje Chrome i Firefox pobrane dla Puppeteer. Skrypty nie uruchomią ich, dopóki nie zostaną ponownie zainstalowane.</translation>
    </message>
    <message>
        <source>Cypress app versions downloaded for test projects. Each project needs cypress install before its next run.</source>
        <translation>Wersje aplikacji Cypress pobrane dla projektów testowych. Każdy projekt wymaga cypress install przed następnym uruchomieniem.</translation>
    </message>
    <message>
        <source>Gradle Wrapper Distributions</source>
        <translation>Dystrybucje Gradle Wrapper</translation>
    </message>
    <message>
        <source>Whole Gradle versions downloaded by gradlew. Each project downloads its version again on its next build.</source>
        <translation>Całe wersje Gradle pobrane przez gradlew. Każdy projekt pobierze swoją wersję przy następnej kompilacji.</translation>
    </message>
    <message>
        <source>NVIDIA DirectX Shader Cache</source>
        <translation>Pamięć podręczna shaderów NVIDIA DirectX</translation>
    </message>
    <message>
        <source>Compiled DirectX shader cache for NVIDIA GeForce GPUs. Automatically re-compiled by games as needed.</source>
        <translation>Skompilowana pamięć podręczna shaderów DirectX dla kart NVIDIA GeForce. Gry automatycznie skompilują je ponownie.</translation>
    </message>
    <message>
        <source>AMD Radeon Shader Cache</source>
        <translation>Pamięć podręczna shaderów AMD Radeon</translation>
    </message>
    <message>
        <source>Compiled DirectX, OpenGL, and Vulkan shader pipeline caches for AMD Radeon graphics.</source>
        <translation>Pamięć podręczna skompilowanych potoków shaderów DirectX, OpenGL i Vulkan dla kart AMD Radeon.</translation>
    </message>
    <message>
        <source>DirectX D3D Shader Cache</source>
        <translation>Pamięć podręczna shaderów DirectX D3D</translation>
    </message>
    <message>
        <source>Universal Windows DirectX 11/12 graphics pipeline compiled shader cache.</source>
        <translation>Pamięć podręczna skompilowanych shaderów potoku graficznego DirectX 11/12 systemu Windows.</translation>
    </message>
    <message>
        <source>Intel Arc &amp; HD Graphics Shader Cache</source>
        <translation>Pamięć podręczna shaderów Intel Arc i HD Graphics</translation>
    </message>
    <message>
        <source>Compiled shader cache for Intel Arc and Iris Xe graphics processors.</source>
        <translation>Pamięć podręczna skompilowanych shaderów dla procesorów graficznych Intel Arc i Iris Xe.</translation>
    </message>
    <message>
        <source>User Temporary Files</source>
        <translation>Pliki tymczasowe użytkownika</translation>
    </message>
    <message>
        <source>Temporary files created by running applications. Safe to remove.</source>
        <translation>Pliki tymczasowe utworzone przez uruchomione aplikacje. Można je bezpiecznie usunąć.</translation>
    </message>
    <message>
        <source>Windows System Temp</source>
        <translation>Pliki tymczasowe systemu Windows</translation>
    </message>
    <message>
        <source>System-level temporary files created by Windows OS services.</source>
        <translation>Systemowe pliki tymczasowe utworzone przez usługi systemu Windows.</translation>
    </message>
    <message>
        <source>Windows Crash Dumps &amp; WER</source>
        <translation>Zrzuty awarii Windows i WER</translation>
    </message>
    <message>
        <source>Memory dump files (.dmp) and error reporting diagnostics generated during app crashes.</source>
        <translation>Pliki zrzutów pamięci (.dmp) i dane diagnostyczne raportowania błędów utworzone podczas awarii aplikacji.</translation>
    </message>
    <message>
        <source>Windows Update Download Cache</source>
        <translation>Pamięć podręczna pobrań Windows Update</translation>
    </message>
    <message>
        <source>Downloaded installation packages for Windows Updates already installed.</source>
        <translation>Pobrane pakiety instalacyjne już zainstalowanych aktualizacji Windows.</translation>
    </message>
    <message>
        <source>Windows Prefetch Cache</source>
        <translation>Pamięć podręczna Prefetch systemu Windows</translation>
    </message>
    <message>
        <source>Prefetch data used to speed up application launch times. Cleaning can free space but apps may launch slightly slower initially.</source>
        <translation>Dane Prefetch przyspieszające uruchamianie aplikacji. Czyszczenie zwalnia miejsce, ale aplikacje mogą początkowo uruchamiać się nieco wolniej.</translation>
    </message>
    <message>
        <source>Windows System Logs &amp; Setup Diagnostics</source>
        <translation>Dzienniki systemu i diagnostyka instalacji Windows</translation>
    </message>
    <message>
        <source>Diagnostic logs and installation history reports.</source>
        <translation>Dzienniki diagnostyczne i raporty historii instalacji.</translation>
    </message>
    <message>
        <source>Windows Thumbnail &amp; Icon Cache</source>
        <translation>Pamięć podręczna miniatur i ikon Windows</translation>
    </message>
    <message>
        <source>Cached image and document thumbnail database files (thumbcache_*.db).</source>
        <translation>Pliki bazy miniatur obrazów i dokumentów (thumbcache_*.db).</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Kosz</translation>
    </message>
    <message>
        <source>Deleted files stored in the Windows Recycle Bin waiting to be permanently purged.</source>
        <translation>Usunięte pliki w Koszu systemu Windows, czekające na trwałe usunięcie.</translation>
    </message>
    <message>
        <source>Scanning Cleaning Rules...</source>
        <translation>Skanowanie reguł czyszczenia...</translation>
    </message>
    <message>
        <source>Scanning Developer &amp; Build Caches...</source>
        <translation>Skanowanie pamięci podręcznej narzędzi deweloperskich i kompilacji...</translation>
    </message>
    <message>
        <source>Scanning System Junk &amp; Prefetch...</source>
        <translation>Skanowanie śmieci systemowych i Prefetch...</translation>
    </message>
    <message>
        <source>Scanning Web Browser Caches...</source>
        <translation>Skanowanie pamięci podręcznej przeglądarek...</translation>
    </message>
    <message>
        <source>Scanning Application Leftovers...</source>
        <translation>Skanowanie pozostałości aplikacji...</translation>
    </message>
    <message>
        <source>Scanning GPU Shader Caches...</source>
        <translation>Skanowanie pamięci podręcznej shaderów GPU...</translation>
    </message>
    <message>
        <source>Scanning Suspicious Temp Executables...</source>
        <translation>Skanowanie podejrzanych plików wykonywalnych w Temp...</translation>
    </message>
    <message>
        <source>Microsoft Teams Cache</source>
        <translation>Pamięć podręczna Microsoft Teams</translation>
    </message>
    <message>
        <source>Microsoft Teams call logs, avatar cache, and temporary data.</source>
        <translation>Dzienniki połączeń, pamięć podręczna awatarów i dane tymczasowe Microsoft Teams.</translation>
    </message>
    <message>
        <source>Zoom Meeting Logs &amp; Temp</source>
        <translation>Dzienniki i pliki tymczasowe Zoom</translation>
    </message>
    <message>
        <source>Zoom video conferencing log files.</source>
        <translation>Pliki dziennika wideokonferencji Zoom.</translation>
    </message>
    <message>
        <source>Temp Binary/Script: %1</source>
        <translation>Plik wykonywalny/skrypt w Temp: %1</translation>
    </message>
    <message>
        <source>Standalone executable or script file (%1) dropped in Temporary directory. Usually leftover installer binaries or unwanted dropped scripts.</source>
        <translation>Samodzielny plik wykonywalny lub skrypt (%1) pozostawiony w folderze tymczasowym. Zwykle pozostałość instalatora lub niechciany skrypt.</translation>
    </message>
    <message>
        <source>Temp Dropped Executable Folder: %1</source>
        <translation>Folder z plikami wykonywalnymi w Temp: %1</translation>
    </message>
    <message>
        <source>Temporary folder containing executable binaries (%1+ files). Safe to purge.</source>
        <translation>Folder tymczasowy zawierający pliki wykonywalne (%1+ plików). Można bezpiecznie usunąć.</translation>
    </message>
    <message>
        <source>Orphaned AppData: %1</source>
        <translation>Osierocony folder AppData: %1</translation>
    </message>
    <message>
        <source>Orphaned AppData directory from uninstalled application &apos;%1&apos;. No matching installed app found in Windows Registry. It holds only caches, logs and temporary files, none changed for %2 days, and no installed program names it.</source>
        <translation>Osierocony folder AppData po odinstalowanej aplikacji „%1”. W rejestrze Windows nie znaleziono pasującej zainstalowanej aplikacji. Zawiera tylko pamięć podręczną, dzienniki i pliki tymczasowe, niezmieniane od %2 dni, i nie wskazuje go żaden zainstalowany program.</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Bezpieczne</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Zalecane</translation>
    </message>
    <message>
        <source>Caution</source>
        <translation>Ostrożnie</translation>
    </message>
    <message>
        <source>Developer Caches</source>
        <translation>Pamięć podręczna deweloperska</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>Śmieci systemowe</translation>
    </message>
    <message>
        <source>Browser Caches</source>
        <translation>Pamięć podręczna przeglądarek</translation>
    </message>
    <message>
        <source>App Leftovers &amp; Logs</source>
        <translation>Pozostałości i dzienniki aplikacji</translation>
    </message>
    <message>
        <source>Suspicious Temp Executables</source>
        <translation>Podejrzane pliki wykonywalne w Temp</translation>
    </message>
    <message>
        <source>Custom Targets</source>
        <translation>Pozycje niestandardowe</translation>
    </message>
    <message>
        <source>Initializing system detectors...</source>
        <translation>Inicjowanie detektorów systemu...</translation>
    </message>
    <message>
        <source>Scan completed!</source>
        <translation>Skanowanie zakończone!</translation>
    </message>
    <message>
        <source>Failed to clean &apos;%1&apos;: %2</source>
        <translation>Nie udało się wyczyścić „%1”: %2</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 element</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 szt.</translation>
    </message>
    <message>
        <source>Kept %1: %2</source>
        <translation>Zachowano %1: %2</translation>
    </message>
    <message>
        <source>Kept in use: %1</source>
        <translation>Zachowano używane: %1</translation>
    </message>
    <message>
        <source>Kept %1 in use: %2</source>
        <translation>Zachowano %1 w użyciu: %2</translation>
    </message>
    <message>
        <source>Kept %1 %2: %3</source>
        <translation>Zachowano %1 %2: %3</translation>
    </message>
    <message>
        <source>Locked file in use: %1</source>
        <translation>Zablokowany plik w użyciu: %1</translation>
    </message>
    <message>
        <source>%1 is too large for the Recycle Bin; left in place.</source>
        <translation>%1: za duże dla Kosza; pozostawiono na miejscu.</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin; left it in place: %2.</source>
        <translation>Nie można przenieść %1 do Kosza; pozostawiono na miejscu: %2.</translation>
    </message>
    <message>
        <source>Could not move %1 of %2 to the Recycle Bin; left it in place: %3.</source>
        <translation>Nie można przenieść %1 z %2 do Kosza; pozostawiono na miejscu: %3.</translation>
    </message>
    <message>
        <source>Could not move %1 of %2 to the Recycle Bin; left them in place: %3.</source>
        <translation>Nie można przenieść %1 z %2 do Kosza; pozostawiono na miejscu: %3.</translation>
    </message>
    <message>
        <source>%1 of %2 is too large for the Recycle Bin; left in place.</source>
        <translation>%1 z %2: za duże dla Kosza; pozostawiono na miejscu.</translation>
    </message>
    <message>
        <source>%1 of %2 are too large for the Recycle Bin; left in place.</source>
        <translation>%1 z %2: za duże dla Kosza; pozostawiono na miejscu.</translation>
    </message>
    <message>
        <source>Rule &apos;%1&apos; %2; left out.</source>
        <translation>Reguła „%1” %2; pominięto.</translation>
    </message>
    <message>
        <source>Kept %1 item %2</source>
        <translation>Zachowano %1 element: %2</translation>
    </message>
    <message>
        <source>Kept %1 items %2</source>
        <translation>Zachowano %1 szt.: %2</translation>
    </message>
    <message>
        <source>TEMP points at %1, which is not a temporary folder; skipped</source>
        <translation>TEMP wskazuje na %1, który nie jest folderem tymczasowym; pominięto</translation>
    </message>
    <message>
        <source>%1 points at %2, which is not an application-data folder; its leftovers are not searched</source>
        <translation>%1 wskazuje na %2, który nie jest folderem danych aplikacji; pozostałości nie są wyszukiwane</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Kosz</translation>
    </message>
    <message>
        <source>Drive C</source>
        <translation>Dysk C</translation>
    </message>
    <message>
        <source>%1: when it last changed is unknown; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>%1: data ostatniej zmiany nieznana; następna kompilacja odtworzy te pliki, co zajmie trochę czasu. Folder %3 w %4: może zawierać coś, czego nie wymienia żaden plik blokady (pakiet zainstalowany ręcznie), a to zostałoby utracone.</translation>
    </message>
    <message>
        <source>%1: not touched for %2 days. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>%1: bez zmian od %2 dni. Folder %3 w %4: może zawierać coś, czego nie wymienia żaden plik blokady (pakiet zainstalowany ręcznie), a to zostałoby utracone.</translation>
    </message>
    <message>
        <source>in use: changed today; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>w użyciu: zmieniony dziś; następna kompilacja odtworzy te pliki, co zajmie trochę czasu. Folder %3 w %4: może zawierać coś, czego nie wymienia żaden plik blokady (pakiet zainstalowany ręcznie), a to zostałoby utracone.</translation>
    </message>
    <message>
        <source>in use: changed 1 day ago; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>w użyciu: zmieniony 1 dzień temu; następna kompilacja odtworzy te pliki, co zajmie trochę czasu. Folder %3 w %4: może zawierać coś, czego nie wymienia żaden plik blokady (pakiet zainstalowany ręcznie), a to zostałoby utracone.</translation>
    </message>
    <message>
        <source>in use: changed %2 days ago; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>w użyciu: zmieniony %2 dni temu; następna kompilacja odtworzy te pliki, co zajmie trochę czasu. Folder %3 w %4: może zawierać coś, czego nie wymienia żaden plik blokady (pakiet zainstalowany ręcznie), a to zostałoby utracone.</translation>
    </message>
    <message>
        <source>%1: when it last changed is unknown; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>%1: data ostatniej zmiany nieznana; następna kompilacja odtworzy te pliki, co zajmie trochę czasu. Wyniki kompilacji %3 w %4, tworzone ponownie przez narzędzia projektu.</translation>
    </message>
    <message>
        <source>%1: not touched for %2 days. %3 build output of %4, made again by its tools.</source>
        <translation>%1: bez zmian od %2 dni. Wyniki kompilacji %3 w %4, tworzone ponownie przez narzędzia projektu.</translation>
    </message>
    <message>
        <source>in use: changed today; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>w użyciu: zmieniony dziś; następna kompilacja odtworzy te pliki, co zajmie trochę czasu. Wyniki kompilacji %3 w %4, tworzone ponownie przez narzędzia projektu.</translation>
    </message>
    <message>
        <source>in use: changed 1 day ago; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>w użyciu: zmieniony 1 dzień temu; następna kompilacja odtworzy te pliki, co zajmie trochę czasu. Wyniki kompilacji %3 w %4, tworzone ponownie przez narzędzia projektu.</translation>
    </message>
    <message>
        <source>in use: changed %2 days ago; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>w użyciu: zmieniony %2 dni temu; następna kompilacja odtworzy te pliki, co zajmie trochę czasu. Wyniki kompilacji %3 w %4, tworzone ponownie przez narzędzia projektu.</translation>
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
        <translation> ADMINISTRATOR </translation>
    </message>
    <message>
        <source> USER MODE </source>
        <translation> TRYB UŻYTKOWNIKA </translation>
    </message>
    <message>
        <source>by @tovelbranck ↗</source>
        <translation>autor: @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Master System &amp; Developer Build Cache Reclaimer</source>
        <translation>Odzyskiwanie miejsca z systemu i pamięci podręcznej kompilacji</translation>
    </message>
    <message>
        <source>🔍 Scan System</source>
        <translation>🔍 Skanuj system</translation>
    </message>
    <message>
        <source>🧪 Dry Run</source>
        <translation>🧪 Symulacja</translation>
    </message>
    <message>
        <source>🧹 Clean Selected</source>
        <translation>🧹 Wyczyść zaznaczone</translation>
    </message>
    <message>
        <source>%1: %2 free of %3 (%4% used)</source>
        <translation>%1: wolne %2 z %3 (zajęte %4%)</translation>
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
        <translation>🔍 Skanuj system</translation>
    </message>
    <message>
        <source>%1 currently used (%2%)</source>
        <translation>%1 w użyciu (%2%)</translation>
    </message>
    <message>
        <source>Sorvanta Studio v2.0 - Performance &amp; Gaming Suite</source>
        <translation>Sorvanta Studio v2.0 - Pakiet wydajności i gier</translation>
    </message>
    <message>
        <source>Total Scanned Junk</source>
        <translation>Znalezione śmieci łącznie</translation>
    </message>
    <message numerus="yes">
        <source>%Ln total targets found</source>
        <comment>%Ln total target found</comment>
        <translation>
            <numerusform>Znaleziono łącznie %Ln pozycję</numerusform>
            <numerusform>Znaleziono łącznie %Ln pozycje</numerusform>
            <numerusform>Znaleziono łącznie %Ln pozycji</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected for Cleanup</source>
        <translation>Wybrane do czyszczenia</translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets selected</source>
        <comment>%Ln target selected</comment>
        <translation>
            <numerusform>Wybrano %Ln pozycję</numerusform>
            <numerusform>Wybrano %Ln pozycje</numerusform>
            <numerusform>Wybrano %Ln pozycji</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: Free Space</source>
        <translation>%1: wolne miejsce</translation>
    </message>
    <message>
        <source>🧹 Junk &amp; Cache Cleaner</source>
        <translation>🧹 Czyszczenie śmieci i pamięci podręcznej</translation>
    </message>
    <message>
        <source>🚀 Game &amp; RAM Booster</source>
        <translation>🚀 Boost gier i RAM</translation>
    </message>
    <message>
        <source>⏳ Scanning...</source>
        <translation>⏳ Skanowanie...</translation>
    </message>
    <message numerus="yes">
        <source>%Ln total targets found in %1s</source>
        <comment>%Ln total target found in %1s</comment>
        <translation>
            <numerusform>Znaleziono łącznie %Ln pozycję w %1 s</numerusform>
            <numerusform>Znaleziono łącznie %Ln pozycje w %1 s</numerusform>
            <numerusform>Znaleziono łącznie %Ln pozycji w %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets selected for purge</source>
        <comment>%Ln target selected for purge</comment>
        <translation>
            <numerusform>Wybrano %Ln pozycję do usunięcia</numerusform>
            <numerusform>Wybrano %Ln pozycje do usunięcia</numerusform>
            <numerusform>Wybrano %Ln pozycji do usunięcia</numerusform>
        </translation>
    </message>
    <message>
        <source>No Targets Selected</source>
        <translation>Nie wybrano pozycji</translation>
    </message>
    <message>
        <source>Please check at least one item or category to clean.</source>
        <translation>Zaznacz co najmniej jeden element lub kategorię do wyczyszczenia.</translation>
    </message>
    <message>
        <source>🧪 Dry-Run Simulation</source>
        <translation>🧪 Symulacja czyszczenia</translation>
    </message>
    <message>
        <source>🧹 System Cache Cleanup</source>
        <translation>🧹 Czyszczenie pamięci podręcznej systemu</translation>
    </message>
</context>
<context>
    <name>SpaceMap</name>
    <message>
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Archives and disk images</source>
        <translation>Archiwa i obrazy dysków</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programy</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Safe junk: %1</source>
        <translation>Bezpieczne śmieci: %1</translation>
    </message>
    <message>
        <source>Recommended: %1</source>
        <translation>Zalecane: %1</translation>
    </message>
    <message>
        <source>Caution: %1</source>
        <translation>Ostrożnie: %1</translation>
    </message>
    <message>
        <source>%1, %2% of the folder above</source>
        <translation>%1, %2% folderu nadrzędnego</translation>
    </message>
    <message>
        <source>Last changed %1</source>
        <translation>Ostatnia zmiana: %1</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message numerus="yes">
        <source>Clean interrupted: reclaimed %1 of disk space; %2 of %n targets were handled, the rest left untouched.</source>
        <comment>Clean interrupted: reclaimed %1 of disk space; %2 of %n target was handled, the rest left untouched.</comment>
        <translation>
            <numerusform>Czyszczenie przerwane: odzyskano %1 miejsca na dysku; obsłużono %2 z %n pozycji, reszty nie zmieniono.</numerusform>
            <numerusform>Czyszczenie przerwane: odzyskano %1 miejsca na dysku; obsłużono %2 z %n pozycji, reszty nie zmieniono.</numerusform>
            <numerusform>Czyszczenie przerwane: odzyskano %1 miejsca na dysku; obsłużono %2 z %n pozycji, reszty nie zmieniono.</numerusform>
        </translation>
    </message>
    <message>
        <source>✅ Clean Finished! Reclaimed %1 of disk space.</source>
        <translation>✅ Czyszczenie zakończone! Odzyskano %1 miejsca na dysku.</translation>
    </message>
    <message>
        <source>Not everything was cleaned: %1, %2.</source>
        <translation>Nie wszystko zostało wyczyszczone: %1, %2.</translation>
    </message>
    <message>
        <source>Master System &amp; Developer Cache Cleaner</source>
        <translation>Czyszczenie systemu i pamięci podręcznej deweloperskiej</translation>
    </message>
    <message>
        <source>ADMINISTRATOR</source>
        <translation>ADMINISTRATOR</translation>
    </message>
    <message>
        <source>USER MODE</source>
        <translation>TRYB UŻYTKOWNIKA</translation>
    </message>
    <message>
        <source>Privilege Status: %1</source>
        <translation>Uprawnienia: %1</translation>
    </message>
    <message>
        <source>Scan Analysis Complete (%1s)</source>
        <translation>Analiza skanowania zakończona (%1 s)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Targets Count</source>
        <translation>Liczba pozycji</translation>
    </message>
    <message>
        <source>Reclaimable Size</source>
        <translation>Możliwe do odzyskania</translation>
    </message>
    <message>
        <source>TOTAL RECLAIMABLE</source>
        <translation>ŁĄCZNIE DO ODZYSKANIA</translation>
    </message>
    <message>
        <source>Only files changed more than %1 ago are offered.</source>
        <translation>Proponowane są tylko pliki zmienione ponad %1 temu.</translation>
    </message>
    <message>
        <source>Excluded: %1.</source>
        <translation>Wykluczone: %1.</translation>
    </message>
    <message>
        <source>Analyzing disk caches...</source>
        <translation>Analizowanie pamięci podręcznej na dysku...</translation>
    </message>
    <message>
        <source>No junk caches found. System is clean!</source>
        <translation>Nie znaleziono śmieci. System jest czysty!</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean (Recommended and Caution ones to the Recycle Bin) %1 across %n targets?</source>
        <comment>Are you sure you want to clean (Recommended and Caution ones to the Recycle Bin) %1 across %n target?</comment>
        <translation>
            <numerusform>Czy na pewno wyczyścić %1 z %n pozycji (Zalecane i Ostrożnie do Kosza)?</numerusform>
            <numerusform>Czy na pewno wyczyścić %1 z %n pozycji (Zalecane i Ostrożnie do Kosza)?</numerusform>
            <numerusform>Czy na pewno wyczyścić %1 z %n pozycji (Zalecane i Ostrożnie do Kosza)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to permanently delete %1 across %n targets?</source>
        <comment>Are you sure you want to permanently delete %1 across %n target?</comment>
        <translation>
            <numerusform>Czy na pewno trwale usunąć %1 z %n pozycji?</numerusform>
            <numerusform>Czy na pewno trwale usunąć %1 z %n pozycji?</numerusform>
            <numerusform>Czy na pewno trwale usunąć %1 z %n pozycji?</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleanup cancelled by user.</source>
        <translation>Czyszczenie anulowane przez użytkownika.</translation>
    </message>
    <message>
        <source>DRY-RUN SIMULATION</source>
        <translation>SYMULACJA CZYSZCZENIA</translation>
    </message>
    <message>
        <source>CLEANUP TO THE RECYCLE BIN</source>
        <translation>CZYSZCZENIE DO KOSZA</translation>
    </message>
    <message>
        <source>PERMANENT CLEANUP</source>
        <translation>TRWAŁE CZYSZCZENIE</translation>
    </message>
    <message>
        <source>Executing %1...</source>
        <translation>Wykonywanie: %1...</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>Czyszczenie...</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>Przetwarzanie: %1</translation>
    </message>
    <message>
        <source>Please enter Y or N</source>
        <translation>Wpisz Y lub N</translation>
    </message>
    <message numerus="yes">
        <source>Includes %n Caution targets (review before answering):</source>
        <comment>Includes %n Caution target (review before answering):</comment>
        <translation>
            <numerusform>Zawiera %n pozycję Ostrożnie (sprawdź przed odpowiedzią):</numerusform>
            <numerusform>Zawiera %n pozycje Ostrożnie (sprawdź przed odpowiedzią):</numerusform>
            <numerusform>Zawiera %n pozycji Ostrożnie (sprawdź przed odpowiedzią):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left %n Caution targets alone (%1); name caution in --safety to clean them.</source>
        <comment>Left %n Caution target alone (%1); name caution in --safety to clean it.</comment>
        <translation>
            <numerusform>Pominięto %n pozycję Ostrożnie (%1); dodaj caution do --safety, aby ją wyczyścić.</numerusform>
            <numerusform>Pominięto %n pozycje Ostrożnie (%1); dodaj caution do --safety, aby je wyczyścić.</numerusform>
            <numerusform>Pominięto %n pozycji Ostrożnie (%1); dodaj caution do --safety, aby je wyczyścić.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n targets (%1) to the Recycle Bin; they take their space until the bin is emptied.</source>
        <comment>Moved %n target (%1) to the Recycle Bin; it takes its space until the bin is emptied.</comment>
        <translation>
            <numerusform>Przeniesiono %n pozycję (%1) do Kosza; zajmuje miejsce do opróżnienia Kosza.</numerusform>
            <numerusform>Przeniesiono %n pozycje (%1) do Kosza; zajmują miejsce do opróżnienia Kosza.</numerusform>
            <numerusform>Przeniesiono %n pozycji (%1) do Kosza; zajmują miejsce do opróżnienia Kosza.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n targets skipped</source>
        <comment>%n target skipped</comment>
        <translation>
            <numerusform>Pominięto %n pozycję</numerusform>
            <numerusform>Pominięto %n pozycje</numerusform>
            <numerusform>Pominięto %n pozycji</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <comment>%n error</comment>
        <translation>
            <numerusform>%n błąd</numerusform>
            <numerusform>%n błędy</numerusform>
            <numerusform>%n błędów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::ProjectFoldersButton</name>
    <message>
        <source>Add a folder of projects</source>
        <translation>Dodaj folder z projektami</translation>
    </message>
    <message>
        <source>Project folders…</source>
        <translation>Foldery projektów…</translation>
    </message>
    <message>
        <source>Adds a folder to look for projects&apos; build output in, for this session, and scans again</source>
        <translation>Dodaje folder, w którym w tej sesji będą szukane wyniki kompilacji projektów, i skanuje ponownie</translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::SorvantaApp</name>
    <message>
        <source>Space Map</source>
        <translation>Mapa dysku</translation>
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
        <translation>Dysk</translation>
    </message>
    <message>
        <source>Pick a drive</source>
        <translation>Wybierz dysk</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Dyski</translation>
    </message>
    <message>
        <source>Choose folder…</source>
        <translation>Wybierz folder…</translation>
    </message>
    <message>
        <source>Walk status</source>
        <translation>Stan pomiaru</translation>
    </message>
    <message>
        <source>Where you are</source>
        <translation>Bieżące położenie</translation>
    </message>
    <message>
        <source>Show only this kind</source>
        <translation>Pokaż tylko ten rodzaj</translation>
    </message>
    <message>
        <source>Kinds</source>
        <translation>Rodzaje</translation>
    </message>
    <message>
        <source>Every kind</source>
        <translation>Wszystkie rodzaje</translation>
    </message>
    <message>
        <source>Not changed for a year</source>
        <translation>Bez zmian od roku</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>Największe elementy</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udział</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elementy</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Data modyfikacji</translation>
    </message>
    <message>
        <source>Show in Explorer</source>
        <translation>Pokaż w Eksploratorze</translation>
    </message>
    <message>
        <source>Clean…</source>
        <translation>Wyczyść…</translation>
    </message>
    <message>
        <source>Move to Recycle Bin…</source>
        <translation>Przenieś do Kosza…</translation>
    </message>
    <message>
        <source>Legend and totals by kind</source>
        <translation>Legenda i sumy według rodzaju</translation>
    </message>
    <message>
        <source>Measuring… %1 files, %2 — %3</source>
        <translation>Mierzenie… plików: %1, %2 — %3</translation>
    </message>
    <message>
        <source>%1 — %2 free of %3</source>
        <translation>%1 — wolne %2 z %3</translation>
    </message>
    <message>
        <source>Measuring %1…</source>
        <translation>Mierzenie: %1…</translation>
    </message>
    <message>
        <source>%1 in %2 files and %3 folders (%4 on disk)</source>
        <translation>%1: plików %2, folderów %3 (%4 na dysku)</translation>
    </message>
    <message numerus="yes">
        <source>Access denied: %n folders, e.g. %1</source>
        <translation>
            <numerusform>Odmowa dostępu: %n folder, np. %1</numerusform>
            <numerusform>Odmowa dostępu: %n foldery, np. %1</numerusform>
            <numerusform>Odmowa dostępu: %n folderów, np. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleaning %1…</source>
        <translation>Czyszczenie: %1…</translation>
    </message>
    <message>
        <source>Cleaned: %1 freed</source>
        <translation>Wyczyszczono: zwolniono %1</translation>
    </message>
    <message>
        <source>%1 stays: a protected folder (a drive, the profile, a known folder, the Windows or program folders) or what holds one never goes to the Recycle Bin from here.</source>
        <translation>%1 zostaje: ani chroniony folder (dysk, profil, znany folder, folder Windows lub programów), ani to, co go zawiera, nigdy nie trafia stąd do Kosza.</translation>
    </message>
    <message>
        <source>Move %1 (%2) to the Recycle Bin?</source>
        <translation>Przenieść %1 (%2) do Kosza?</translation>
    </message>
    <message>
        <source>Moved %1 to the Recycle Bin.</source>
        <translation>Przeniesiono %1 do Kosza.</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin; left it in place: %2</source>
        <translation>Nie można przenieść %1 do Kosza; pozostawiono na miejscu: %2</translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::SpaceMapView</name>
    <message>
        <source>Space map</source>
        <translation>Mapa dysku</translation>
    </message>
    <message>
        <source>Tiles sized by the space each item takes; the list beside it holds the same items</source>
        <translation>Kafelki o rozmiarze zależnym od miejsca zajmowanego przez element; lista obok zawiera te same elementy</translation>
    </message>
    <message>
        <source>Pick a drive or a folder to see where its space went.</source>
        <translation>Wybierz dysk lub folder, aby zobaczyć, co zajmuje miejsce.</translation>
    </message>
</context>
</TS>
