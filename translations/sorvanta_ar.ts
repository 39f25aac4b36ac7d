<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG" sourcelanguage="en">
<context>
    <name>AgeFilterBox</name>
    <message>
        <source>Any age</source>
        <translation>أي عمر</translation>
    </message>
    <message>
        <source>Older than 1 day</source>
        <translation>أقدم من يوم واحد</translation>
    </message>
    <message>
        <source>Older than 1 week</source>
        <translation>أقدم من أسبوع واحد</translation>
    </message>
    <message>
        <source>Older than 1 month</source>
        <translation>أقدم من شهر واحد</translation>
    </message>
    <message>
        <source>Age filter</source>
        <translation>عامل تصفية العمر</translation>
    </message>
    <message>
        <source>Ages to offer</source>
        <translation>الأعمار المعروضة</translation>
    </message>
    <message>
        <source>Offer only files not changed within this time</source>
        <translation>اعرض فقط الملفات التي لم تتغير خلال هذه المدة</translation>
    </message>
</context>
<context>
    <name>BoostTab</name>
    <message>
        <source>⚡ RUN ONE-CLICK GAME BOOST</source>
        <translation>⚡ تشغيل تعزيز الألعاب بنقرة واحدة</translation>
    </message>
    <message>
        <source>Instantly trim background process RAM, flush GPU DirectX/NVIDIA/AMD shader caches, and reset network DNS for stutter-free gaming performance.</source>
        <translation>يقلّص فورًا ذاكرة الوصول العشوائي لعمليات الخلفية، ويفرّغ ذاكرة التخزين المؤقت لتظليل DirectX/NVIDIA/AMD، ويعيد تعيين DNS للشبكة للعب بلا تقطع.</translation>
    </message>
    <message>
        <source>🚀 GAME &amp; SYSTEM RAM BOOSTER</source>
        <translation>🚀 معزز الألعاب وذاكرة النظام</translation>
    </message>
    <message>
        <source>Optimization diagnostics log</source>
        <translation>سجل تشخيص التحسين</translation>
    </message>
    <message>
        <source>System Optimizer Ready.</source>
        <translation>محسّن النظام جاهز.</translation>
    </message>
    <message>
        <source>Click &apos;Run One-Click Game Boost&apos; to optimize RAM, GPU caches, and network latency.</source>
        <translation>انقر «تشغيل تعزيز الألعاب بنقرة واحدة» لتحسين الذاكرة وذاكرة التخزين المؤقت لمعالج الرسومات وزمن استجابة الشبكة.</translation>
    </message>
    <message>
        <source>📋 Optimization Diagnostics Log</source>
        <translation>📋 سجل تشخيص التحسين</translation>
    </message>
    <message>
        <source>System RAM Memory: %1 Used (%2%)</source>
        <translation>ذاكرة النظام: %1 مستخدمة (%2%)</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>الإجمالي: %1</translation>
    </message>
    <message>
        <source>Available: %1</source>
        <translation>المتاح: %1</translation>
    </message>
    <message>
        <source>⏳ Optimizing Performance...</source>
        <translation>⏳ جارٍ تحسين الأداء...</translation>
    </message>
    <message>
        <source>[BOOST] Starting Game Boost pipeline...</source>
        <translation>[BOOST] بدء تعزيز الألعاب...</translation>
    </message>
    <message>
        <source>[RAM] Trimmed memory across %1 active background processes.</source>
        <translation>[RAM] تم تقليص ذاكرة %1 من عمليات الخلفية النشطة.</translation>
    </message>
    <message>
        <source>[RAM] Reclaimed %1 of physical RAM!</source>
        <translation>[RAM] تم استرداد %1 من الذاكرة الفعلية!</translation>
    </message>
    <message>
        <source>[RAM] No measurable change in the physical RAM in use.</source>
        <translation>[RAM] لا تغيير ملموس في الذاكرة الفعلية المستخدمة.</translation>
    </message>
    <message>
        <source>[GPU] Cleared %1 of compiled GPU Shader Caches.</source>
        <translation>[GPU] تم مسح %1 من ذاكرة التخزين المؤقت للتظليل المترجم.</translation>
    </message>
    <message>
        <source>[NET] Flushed Windows DNS Resolver Cache successfully.</source>
        <translation>[NET] تم تفريغ ذاكرة التخزين المؤقت لمحلل DNS في Windows بنجاح.</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>لم يُذكر سبب</translation>
    </message>
    <message>
        <source>[NET] The DNS resolver cache was not flushed: %1.</source>
        <translation>[NET] لم يتم تفريغ ذاكرة التخزين المؤقت لمحلل DNS: %1.</translation>
    </message>
    <message>
        <source>Last boost: the DNS flush failed (%1).</source>
        <translation>آخر تعزيز: فشل تفريغ DNS (%1).</translation>
    </message>
    <message>
        <source>=== BOOST COMPLETE ===</source>
        <translation>=== اكتمل التعزيز ===</translation>
    </message>
    <message>
        <source>Total Space &amp; Memory Reclaimed: %1</source>
        <translation>إجمالي المساحة والذاكرة المستردة: %1</translation>
    </message>
</context>
<context>
    <name>TargetListModel</name>
    <message>
        <source>Total: %1 (%2)</source>
        <translation>الإجمالي: %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets</source>
        <comment>%Ln target</comment>
        <translation>
            <numerusform>%Ln هدف</numerusform>
            <numerusform>هدف واحد</numerusform>
            <numerusform>هدفان</numerusform>
            <numerusform>%Ln أهداف</numerusform>
            <numerusform>%Ln هدفًا</numerusform>
            <numerusform>%Ln هدف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <comment>%Ln item</comment>
        <translation>
            <numerusform>%Ln عنصر</numerusform>
            <numerusform>عنصر واحد</numerusform>
            <numerusform>عنصران</numerusform>
            <numerusform>%Ln عناصر</numerusform>
            <numerusform>%Ln عنصرًا</numerusform>
            <numerusform>%Ln عنصر</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanerTab</name>
    <message>
        <source>🔎 Search targets by name, path, or extension...</source>
        <translation>🔎 ابحث في الأهداف بالاسم أو المسار أو الامتداد...</translation>
    </message>
    <message>
        <source>Search targets</source>
        <translation>البحث في الأهداف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <source>Safe &amp; Recommended Only</source>
        <translation>الآمن والموصى به فقط</translation>
    </message>
    <message>
        <source>Ticks every target the search shows</source>
        <translation>يحدد كل هدف يظهره البحث</translation>
    </message>
    <message>
        <source>Unticks every target the search shows</source>
        <translation>يلغي تحديد كل هدف يظهره البحث</translation>
    </message>
    <message>
        <source>Ticks the Safe and Recommended targets the search shows and unticks its Caution ones</source>
        <translation>يحدد الأهداف الآمنة والموصى بها التي يظهرها البحث ويلغي تحديد أهداف التحذير</translation>
    </message>
    <message>
        <source>No targets match “%1”</source>
        <translation>لا توجد أهداف تطابق «%1»</translation>
    </message>
    <message>
        <source>Click &apos;Scan System&apos; to analyze system junk, developer caches, and browser storage.</source>
        <translation>انقر «فحص النظام» لتحليل ملفات النظام غير المرغوب فيها وذاكرة التخزين المؤقت للمطورين وتخزين المستعرض.</translation>
    </message>
</context>
<context>
    <name>CategoryView</name>
    <message>
        <source>Targets to clean</source>
        <translation>الأهداف المراد تنظيفها</translation>
    </message>
</context>
<context>
    <name>CleanProgressModal</name>
    <message>
        <source>Preparing operation...</source>
        <translation>جارٍ تحضير العملية...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Developed by @tovelbranck ↗</source>
        <translation>تطوير ‎@tovelbranck ↗</translation>
    </message>
    <message>
        <source>Cleanup log</source>
        <translation>سجل التنظيف</translation>
    </message>
    <message>
        <source>Processed %1/%2 | %3: %4</source>
        <translation>تمت معالجة %1/%2 | %3: %4</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <comment>%Ln item</comment>
        <translation>
            <numerusform>%Ln عنصر</numerusform>
            <numerusform>عنصر واحد</numerusform>
            <numerusform>عنصران</numerusform>
            <numerusform>%Ln عناصر</numerusform>
            <numerusform>%Ln عنصرًا</numerusform>
            <numerusform>%Ln عنصر</numerusform>
        </translation>
    </message>
    <message>
        <source>Would free</source>
        <translation>سيتم تحرير</translation>
    </message>
    <message>
        <source>Freed</source>
        <translation>تم تحرير</translation>
    </message>
    <message>
        <source> | In the Recycle Bin: %1</source>
        <translation> | في سلة المحذوفات: %1</translation>
    </message>
    <message>
        <source>[WOULD CLEAN] %1</source>
        <translation>[سيُنظَّف] %1</translation>
    </message>
    <message>
        <source>[RECYCLED] %1</source>
        <translation>[نُقل إلى سلة المحذوفات] %1</translation>
    </message>
    <message>
        <source>[CLEAN] %1</source>
        <translation>[نُظِّف] %1</translation>
    </message>
    <message>
        <source>✅ Dry Run Complete</source>
        <translation>✅ اكتمل التشغيل التجريبي</translation>
    </message>
    <message>
        <source>Dry run: %1 would be freed; nothing was deleted</source>
        <translation>تشغيل تجريبي: سيتم تحرير %1؛ لم يُحذف شيء</translation>
    </message>
    <message>
        <source>=== SUMMARY ===</source>
        <translation>=== الملخص ===</translation>
    </message>
    <message>
        <source>Would be freed: %1 (dry run: nothing was deleted)</source>
        <translation>سيتم تحرير: %1 (تشغيل تجريبي: لم يُحذف شيء)</translation>
    </message>
    <message>
        <source>✅ Cleanup Operation Complete!</source>
        <translation>✅ اكتملت عملية التنظيف!</translation>
    </message>
    <message>
        <source>Reclaimed %1 of disk space; %2 moved to the Recycle Bin.</source>
        <translation>تم استرداد %1 من مساحة القرص؛ ونُقل %2 إلى سلة المحذوفات.</translation>
    </message>
    <message>
        <source>Successfully reclaimed %1 of disk space!</source>
        <translation>تم استرداد %1 من مساحة القرص بنجاح!</translation>
    </message>
    <message>
        <source>Total Space Reclaimed: %1</source>
        <translation>إجمالي المساحة المستردة: %1</translation>
    </message>
    <message>
        <source>Moved to the Recycle Bin: %1 (not freed until it is emptied)</source>
        <translation>نُقل إلى سلة المحذوفات: %1 (لا تتحرر المساحة حتى إفراغها)</translation>
    </message>
    <message>
        <source>Skipped/Locked items: %1</source>
        <translation>العناصر المتخطاة/المقفلة: %1</translation>
    </message>
    <message>
        <source>[NOT RECYCLED] %1</source>
        <translation>[لم يُنقل إلى سلة المحذوفات] %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
</context>
<context>
    <name>ConfirmEntry</name>
    <message>
        <source>Path: %1</source>
        <translation>المسار: %1</translation>
    </message>
    <message>
        <source>, check before cleaning</source>
        <translation>، تحقق منه قبل التنظيف</translation>
    </message>
</context>
<context>
    <name>ConfirmList</name>
    <message>
        <source>Targets to be cleaned</source>
        <translation>الأهداف التي سيتم تنظيفها</translation>
    </message>
</context>
<context>
    <name>ConfirmModal</name>
    <message>
        <source>🧹 Confirm System Cleanup - Sorvanta Studio</source>
        <translation>🧹 تأكيد تنظيف النظام - Sorvanta Studio</translation>
    </message>
    <message>
        <source>Move Recommended and Caution items to the Recycle Bin</source>
        <translation>نقل العناصر الموصى بها وعناصر التحذير إلى سلة المحذوفات</translation>
    </message>
    <message>
        <source>I confirm and want to delete the selected items listed above.</source>
        <translation>أؤكد أنني أريد حذف العناصر المحددة المدرجة أعلاه.</translation>
    </message>
    <message>
        <source>Cancel / Keep Files</source>
        <translation>إلغاء / الاحتفاظ بالملفات</translation>
    </message>
    <message>
        <source>⚡ Clean Files Now</source>
        <translation>⚡ تنظيف الملفات الآن</translation>
    </message>
    <message>
        <source>🧹 Confirm System Cleanup</source>
        <translation>🧹 تأكيد تنظيف النظام</translation>
    </message>
    <message>
        <source>Developed by @tovelbranck ↗</source>
        <translation>تطوير ‎@tovelbranck ↗</translation>
    </message>
    <message>
        <source>Ready to free up %1 of disk space</source>
        <translation>جاهز لتحرير %1 من مساحة القرص</translation>
    </message>
    <message numerus="yes">
        <source>You have selected %Ln targets for cleanup. </source>
        <comment>You have selected %Ln target for cleanup. </comment>
        <translation>
            <numerusform>لقد حددت %Ln هدف للتنظيف. </numerusform>
            <numerusform>لقد حددت هدف واحد للتنظيف. </numerusform>
            <numerusform>لقد حددت هدفان للتنظيف. </numerusform>
            <numerusform>لقد حددت %Ln أهداف للتنظيف. </numerusform>
            <numerusform>لقد حددت %Ln هدفًا للتنظيف. </numerusform>
            <numerusform>لقد حددت %Ln هدف للتنظيف. </numerusform>
        </translation>
    </message>
    <message>
        <source>The Safe ones will be deleted from your computer; the Recommended and Caution ones (%1) go to the Recycle Bin, where they take their space until it is emptied.</source>
        <translation>ستُحذف الأهداف الآمنة من الكمبيوتر؛ أما الموصى بها وأهداف التحذير (%1) فتذهب إلى سلة المحذوفات، حيث تشغل مساحتها حتى يتم إفراغها.</translation>
    </message>
    <message>
        <source>The files listed below will be safely deleted from your computer.</source>
        <translation>سيتم حذف الملفات المدرجة أدناه من الكمبيوتر بأمان.</translation>
    </message>
    <message>
        <source> (Includes custom app leftover folders selected by you).</source>
        <translation> (يشمل مجلدات بقايا التطبيقات التي حددتها بنفسك).</translation>
    </message>
</context>
<context>
    <name>CreditButton</name>
    <message>
        <source>Opens %1 in the browser</source>
        <translation>يفتح %1 في المستعرض</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>%1&apos;s Chromium disk cache, recognised by the files Chromium writes for it. Made again as the app needs it.</source>
        <translation>ذاكرة التخزين المؤقت Chromium على القرص للتطبيق %1، تُعرف من الملفات التي يكتبها Chromium لها. تُنشأ من جديد عندما يحتاجها التطبيق.</translation>
    </message>
    <message>
        <source>Crash reports (memory dumps) Crashpad saved for %1.</source>
        <translation>تقارير الأعطال (تفريغات الذاكرة) التي حفظها Crashpad للتطبيق %1.</translation>
    </message>
    <message>
        <source>Spotify Offline Cache &amp; Data</source>
        <translation>ذاكرة التخزين المؤقت وبيانات Spotify دون اتصال</translation>
    </message>
    <message>
        <source>Cached songs and audio streams from Spotify.</source>
        <translation>الأغاني والبث الصوتي المخزن مؤقتًا من Spotify.</translation>
    </message>
    <message>
        <source>Discord Media &amp; GPU Cache</source>
        <translation>ذاكرة التخزين المؤقت للوسائط ومعالج الرسومات في Discord</translation>
    </message>
    <message>
        <source>Discord app media cache and Electron runtime cache.</source>
        <translation>ذاكرة التخزين المؤقت لوسائط تطبيق Discord ولبيئة تشغيل Electron.</translation>
    </message>
    <message>
        <source>Slack App Cache</source>
        <translation>ذاكرة التخزين المؤقت لتطبيق Slack</translation>
    </message>
    <message>
        <source>Slack webview assets and image cache.</source>
        <translation>موارد عرض الويب وذاكرة التخزين المؤقت للصور في Slack.</translation>
    </message>
    <message>
        <source>Thunderbird Cache</source>
        <translation>ذاكرة التخزين المؤقت لـ Thunderbird</translation>
    </message>
    <message>
        <source>Web content Thunderbird downloaded for messages and its pages, and the scripts it compiled to start faster. Mail stays in the profile.</source>
        <translation>محتوى الويب الذي نزّله Thunderbird للرسائل ولصفحاته، والبرامج النصية التي ترجمها ليبدأ أسرع. يبقى البريد في ملف التعريف.</translation>
    </message>
    <message>
        <source>Flatpak App Caches</source>
        <translation>ذاكرة التخزين المؤقت لتطبيقات Flatpak</translation>
    </message>
    <message>
        <source>The cache folder of each Flatpak app. Apps make their caches again; one that keeps media for offline use downloads it again.</source>
        <translation>مجلد ذاكرة التخزين المؤقت لكل تطبيق Flatpak. تعيد التطبيقات إنشاء ذاكرتها المؤقتة؛ والتطبيق الذي يحتفظ بوسائط للاستخدام دون اتصال ينزّلها من جديد.</translation>
    </message>
    <message>
        <source>Snap App Caches</source>
        <translation>ذاكرة التخزين المؤقت لتطبيقات Snap</translation>
    </message>
    <message>
        <source>The cache folder of each snap. Apps make their caches again; one that keeps media for offline use downloads it again.</source>
        <translation>مجلد ذاكرة التخزين المؤقت لكل حزمة snap. تعيد التطبيقات إنشاء ذاكرتها المؤقتة؛ والتطبيق الذي يحتفظ بوسائط للاستخدام دون اتصال ينزّلها من جديد.</translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation>ذاكرة التخزين المؤقت لـ Google Chrome</translation>
    </message>
    <message>
        <source>Google Chrome web cache, script bytecode cache, and GPU shader cache.</source>
        <translation>ذاكرة التخزين المؤقت للويب وللتعليمات البرمجية للبرامج النصية وللتظليل في Google Chrome.</translation>
    </message>
    <message>
        <source>Chromium Cache</source>
        <translation>ذاكرة التخزين المؤقت لـ Chromium</translation>
    </message>
    <message>
        <source>Chromium web cache, script bytecode cache, and GPU shader cache.</source>
        <translation>ذاكرة التخزين المؤقت للويب وللتعليمات البرمجية للبرامج النصية وللتظليل في Chromium.</translation>
    </message>
    <message>
        <source>Microsoft Edge Cache</source>
        <translation>ذاكرة التخزين المؤقت لـ Microsoft Edge</translation>
    </message>
    <message>
        <source>Microsoft Edge browser HTTP cache, script cache, and shader cache.</source>
        <translation>ذاكرة التخزين المؤقت HTTP وللبرامج النصية وللتظليل في مستعرض Microsoft Edge.</translation>
    </message>
    <message>
        <source>Mozilla Firefox Cache</source>
        <translation>ذاكرة التخزين المؤقت لـ Mozilla Firefox</translation>
    </message>
    <message>
        <source>Mozilla Firefox offline web cache and media cache files.</source>
        <translation>ذاكرة التخزين المؤقت للويب دون اتصال وملفات ذاكرة الوسائط المؤقتة في Mozilla Firefox.</translation>
    </message>
    <message>
        <source>Mozilla Firefox Startup Cache</source>
        <translation>ذاكرة التخزين المؤقت لبدء تشغيل Mozilla Firefox</translation>
    </message>
    <message>
        <source>Scripts and interface files Firefox compiled to start faster. Made again on its next start.</source>
        <translation>البرامج النصية وملفات الواجهة التي ترجمها Firefox ليبدأ أسرع. تُنشأ من جديد عند بدء تشغيله التالي.</translation>
    </message>
    <message>
        <source>Brave Browser Cache</source>
        <translation>ذاكرة التخزين المؤقت لمستعرض Brave</translation>
    </message>
    <message>
        <source>Brave privacy browser disk cache and V8 JS code cache.</source>
        <translation>ذاكرة التخزين المؤقت على القرص وذاكرة التعليمات البرمجية V8 JS في مستعرض Brave.</translation>
    </message>
    <message>
        <source>Vivaldi Browser Cache</source>
        <translation>ذاكرة التخزين المؤقت لمستعرض Vivaldi</translation>
    </message>
    <message>
        <source>Vivaldi web browser cache data.</source>
        <translation>بيانات ذاكرة التخزين المؤقت لمستعرض الويب Vivaldi.</translation>
    </message>
    <message>
        <source>NPM Package Cache</source>
        <translation>ذاكرة التخزين المؤقت لحزم NPM</translation>
    </message>
    <message>
        <source>Downloaded NPM packages and tarballs. Automatically re-downloaded when npm install runs.</source>
        <translation>حزم NPM والأرشيفات التي تم تنزيلها. يُعاد تنزيلها تلقائيًا عند تشغيل npm install.</translation>
    </message>
    <message>
        <source>Yarn Cache</source>
        <translation>ذاكرة التخزين المؤقت لـ Yarn</translation>
    </message>
    <message>
        <source>Yarn package manager cached tarballs and metadata.</source>
        <translation>الأرشيفات وبيانات التعريف المخزنة مؤقتًا لمدير الحزم Yarn.</translation>
    </message>
    <message>
        <source>PNPM Cache Store</source>
        <translation>مخزن ذاكرة التخزين المؤقت لـ PNPM</translation>
    </message>
    <message>
        <source>PNPM global package content addressable store.</source>
        <translation>مخزن الحزم العام في PNPM المعنون بالمحتوى.</translation>
    </message>
    <message>
        <source>Python Pip Wheel Cache</source>
        <translation>ذاكرة التخزين المؤقت لحزم Python Pip</translation>
    </message>
    <message>
        <source>Cached Python wheels and PyPI HTTP download cache.</source>
        <translation>حزم Python wheel المخزنة مؤقتًا وذاكرة تنزيل HTTP من PyPI.</translation>
    </message>
    <message>
        <source>Poetry &amp; UV Cache</source>
        <translation>ذاكرة التخزين المؤقت لـ Poetry وUV</translation>
    </message>
    <message>
        <source>Poetry virtual environment artifact cache and UV fast-pip package cache.</source>
        <translation>ذاكرة التخزين المؤقت لمخرجات البيئات الافتراضية في Poetry وذاكرة حزم UV.</translation>
    </message>
    <message>
        <source>Gradle Build &amp; Dependency Cache</source>
        <translation>ذاكرة التخزين المؤقت للبناء والتبعيات في Gradle</translation>
    </message>
    <message>
        <source>Downloaded Gradle JARs, transformed classes, and daemon build logs.</source>
        <translation>ملفات JAR التي نزّلها Gradle والفئات المحوّلة وسجلات البناء للخدمة الخلفية.</translation>
    </message>
    <message>
        <source>Maven Local Build Cache</source>
        <translation>ذاكرة التخزين المؤقت للبناء المحلي في Maven</translation>
    </message>
    <message>
        <source>Maven local repository: downloaded dependencies, and the builds of your own projects that mvn install put there. Dependencies download again on the next build; your own builds must be built again.</source>
        <translation>مستودع Maven المحلي: التبعيات التي تم تنزيلها، ونواتج بناء مشاريعك التي وضعها mvn install هناك. تُنزَّل التبعيات من جديد في البناء التالي؛ أما نواتج مشاريعك فيجب بناؤها من جديد.</translation>
    </message>
    <message>
        <source>Rust Cargo Registry Cache</source>
        <translation>ذاكرة التخزين المؤقت لسجل Rust Cargo</translation>
    </message>
    <message>
        <source>Rust cargo downloaded crate source archives and git index databases.</source>
        <translation>أرشيفات مصادر الحزم التي نزّلها cargo وقواعد بيانات فهارس git.</translation>
    </message>
    <message>
        <source>Go Build Cache</source>
        <translation>ذاكرة التخزين المؤقت لبناء Go</translation>
    </message>
    <message>
        <source>Compiled Go object files, packages, and module download archives.</source>
        <translation>ملفات Go المترجمة والحزم وأرشيفات الوحدات التي تم تنزيلها.</translation>
    </message>
    <message>
        <source>VS Code Caches</source>
        <translation>ذاكرة التخزين المؤقت لـ VS Code</translation>
    </message>
    <message>
        <source>VS Code web cache, compiled code of past versions, and downloaded extension packages.</source>
        <translation>ذاكرة الويب المؤقتة في VS Code، والتعليمات البرمجية المترجمة للإصدارات السابقة، وحزم الملحقات التي تم تنزيلها.</translation>
    </message>
    <message>
        <source>JetBrains System Caches</source>
        <translation>ذاكرة التخزين المؤقت لنظام JetBrains</translation>
    </message>
    <message>
        <source>Indexes, logs and temporary files of each IntelliJ, PyCharm and other JetBrains IDE version. Projects are indexed again when next opened.</source>
        <translation>الفهارس والسجلات والملفات المؤقتة لكل إصدار من IntelliJ وPyCharm وبيئات JetBrains الأخرى. تُفهرس المشاريع من جديد عند فتحها التالي.</translation>
    </message>
    <message>
        <source>File system caches of each IntelliJ, PyCharm and other JetBrains IDE version. They hold the file contents of the IDE&apos;s Local History too, which is lost with them.</source>
        <translation>ذاكرة التخزين المؤقت لنظام الملفات لكل إصدار من IntelliJ وPyCharm وبيئات JetBrains الأخرى. تحتوي أيضًا على محتوى الملفات في Local History الخاص بالبيئة، والذي يُفقد معها.</translation>
    </message>
    <message>
        <source>NuGet Global Packages</source>
        <translation>حزم NuGet العامة</translation>
    </message>
    <message>
        <source>Extracted NuGet packages used by .NET builds. Restored again by the next dotnet restore.</source>
        <translation>حزم NuGet المستخرجة التي تستخدمها عمليات بناء .NET. تُستعاد من جديد عند تشغيل dotnet restore التالي.</translation>
    </message>
    <message>
        <source>NuGet HTTP Cache</source>
        <translation>ذاكرة التخزين المؤقت HTTP لـ NuGet</translation>
    </message>
    <message>
        <source>Downloaded NuGet package files and feed responses.</source>
        <translation>ملفات حزم NuGet التي تم تنزيلها وردود المصادر.</translation>
    </message>
    <message>
        <source>Bun Install Cache</source>
        <translation>ذاكرة التخزين المؤقت لتثبيت Bun</translation>
    </message>
    <message>
        <source>Packages downloaded by bun install. Bun hard-links them into projects, so the size shown counts files that projects may share; deleting the cache frees only what no project links to.</source>
        <translation>الحزم التي نزّلها bun install. يربطها Bun بالمشاريع بروابط ثابتة، لذا يشمل الحجم المعروض ملفات قد تتشاركها المشاريع؛ وحذف الذاكرة المؤقتة لا يحرر إلا ما لا يرتبط به أي مشروع.</translation>
    </message>
    <message>
        <source>Deno Module Cache</source>
        <translation>ذاكرة التخزين المؤقت لوحدات Deno</translation>
    </message>
    <message>
        <source>Remote modules, npm packages and compiled code cached by Deno.</source>
        <translation>الوحدات البعيدة وحزم npm والتعليمات البرمجية المترجمة التي خزّنها Deno مؤقتًا.</translation>
    </message>
    <message>
        <source>Test Automation Browsers</source>
        <translation>مستعرضات أتمتة الاختبار</translation>
    </message>
    <message>
        <source>Browser builds downloaded by Playwright and Puppeteer. Downloaded again on the next install.</source>
        <translation>إصدارات المستعرضات التي نزّلها Playwright وPuppeteer. تُنزَّل من جديد عند التثبيت التالي.</translation>
    </message>
    <message>
        <source>Cypress Binary Cache</source>
        <translation>ذاكرة التخزين المؤقت لملفات Cypress الثنائية</translation>
    </message>
    <message>
        <source>Cypress test runner binaries for every installed version.</source>
        <translation>الملفات الثنائية لمشغل اختبارات Cypress لكل إصدار مثبت.</translation>
    </message>
    <message>
        <source>Electron Download Cache</source>
        <translation>ذاكرة التخزين المؤقت لتنزيلات Electron</translation>
    </message>
    <message>
        <source>Electron release archives downloaded for builds and installs.</source>
        <translation>أرشيفات إصدارات Electron التي تم تنزيلها لعمليات البناء والتثبيت.</translation>
    </message>
    <message>
        <source>node-gyp Headers Cache</source>
        <translation>ذاكرة التخزين المؤقت لملفات ترويسة node-gyp</translation>
    </message>
    <message>
        <source>Node.js headers downloaded to build native addons.</source>
        <translation>ملفات ترويسة Node.js التي تم تنزيلها لبناء الإضافات الأصلية.</translation>
    </message>
    <message>
        <source>ccache Compiler Cache</source>
        <translation>ذاكرة التخزين المؤقت للمترجم ccache</translation>
    </message>
    <message>
        <source>Cached C and C++ compiler outputs. Builds run slower until it fills again.</source>
        <translation>مخرجات مترجم C وC++ المخزنة مؤقتًا. تصبح عمليات البناء أبطأ حتى تمتلئ من جديد.</translation>
    </message>
    <message>
        <source>Composer Cache</source>
        <translation>ذاكرة التخزين المؤقت لـ Composer</translation>
    </message>
    <message>
        <source>PHP packages and metadata downloaded by Composer.</source>
        <translation>حزم PHP وبيانات التعريف التي نزّلها Composer.</translation>
    </message>
    <message>
        <source>Thumbnail Cache</source>
        <translation>ذاكرة التخزين المؤقت للصور المصغرة</translation>
    </message>
    <message>
        <source>Cached previews of images and documents made by file managers. Made again when needed.</source>
        <translation>معاينات الصور والمستندات التي أنشأتها مديرات الملفات. تُنشأ من جديد عند الحاجة.</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <translation>ذاكرة التخزين المؤقت للخطوط</translation>
    </message>
    <message>
        <source>Lists of the fonts in your font folders that fontconfig keeps so programs start faster. Made again when a program next looks for fonts.</source>
        <translation>قوائم الخطوط في مجلدات الخطوط التي يحتفظ بها fontconfig لتبدأ البرامج أسرع. تُنشأ من جديد عندما يبحث برنامج عن الخطوط.</translation>
    </message>
    <message>
        <source>Colour Conversion Cache</source>
        <translation>ذاكرة التخزين المؤقت لتحويل الألوان</translation>
    </message>
    <message>
        <source>The fastest pixel format conversions babl measured for GIMP and GEGL. Measured again when needed.</source>
        <translation>أسرع تحويلات تنسيق البكسل التي قاسها babl لـ GIMP وGEGL. تُقاس من جديد عند الحاجة.</translation>
    </message>
    <message>
        <source>dconf Change Flag</source>
        <translation>علامة تغيير dconf</translation>
    </message>
    <message>
        <source>The file dconf marks when settings change, kept in the cache folder when there is no runtime folder. Your settings are kept elsewhere and stay.</source>
        <translation>الملف الذي يعلّمه dconf عند تغيّر الإعدادات، ويُحفظ في مجلد ذاكرة التخزين المؤقت عند عدم وجود مجلد تشغيل. إعداداتك محفوظة في مكان آخر وتبقى.</translation>
    </message>
    <message>
        <source>Files and folders you moved to the Trash, waiting to be permanently deleted.</source>
        <translation>الملفات والمجلدات التي نقلتها إلى سلة المهملات، بانتظار حذفها نهائيًا.</translation>
    </message>
    <message>
        <source>APT Package Downloads</source>
        <translation>تنزيلات حزم APT</translation>
    </message>
    <message>
        <source>Package files downloaded by apt for installs and upgrades already done.</source>
        <translation>ملفات الحزم التي نزّلها apt لعمليات تثبيت وترقية تمت بالفعل.</translation>
    </message>
    <message>
        <source>systemd Core Dumps</source>
        <translation>تفريغات الذاكرة في systemd</translation>
    </message>
    <message>
        <source>Memory images of crashed programs kept by systemd-coredump for debugging.</source>
        <translation>صور ذاكرة البرامج المتعطلة التي يحتفظ بها systemd-coredump لتصحيح الأخطاء.</translation>
    </message>
    <message>
        <source>NVIDIA OpenGL &amp; Vulkan Cache</source>
        <translation>ذاكرة التخزين المؤقت لـ NVIDIA OpenGL وVulkan</translation>
    </message>
    <message>
        <source>Compiled OpenGL, Vulkan, and CUDA compute shader cache.</source>
        <translation>ذاكرة التخزين المؤقت لأدوات تظليل OpenGL وVulkan وCUDA المترجمة.</translation>
    </message>
    <message>
        <source>Mesa Shader Cache</source>
        <translation>ذاكرة التخزين المؤقت للتظليل في Mesa</translation>
    </message>
    <message>
        <source>Compiled OpenGL and Vulkan shaders of the Mesa drivers (AMD, Intel and others). Games recompile them on their next start.</source>
        <translation>أدوات تظليل OpenGL وVulkan المترجمة لبرامج تشغيل Mesa (AMD وIntel وغيرها). تعيد الألعاب ترجمتها عند بدء تشغيلها التالي.</translation>
    </message>
    <message>
        <source>Steam Shader Pre-Caching</source>
        <translation>التخزين المسبق لأدوات التظليل في Steam</translation>
    </message>
    <message>
        <source>Shaders Steam compiled or downloaded for each game. Games recompile them on their next start.</source>
        <translation>أدوات التظليل التي ترجمها Steam أو نزّلها لكل لعبة. تعيد الألعاب ترجمتها عند بدء تشغيلها التالي.</translation>
    </message>
    <message>
        <source>Opera Browser Cache</source>
        <translation>ذاكرة التخزين المؤقت لمستعرض Opera</translation>
    </message>
    <message>
        <source>Opera web browser cache and asset storage.</source>
        <translation>ذاكرة التخزين المؤقت ومخزن الموارد لمستعرض الويب Opera.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Google Chrome profile. Chrome fills them again as pages are visited.</source>
        <translation>ذاكرة التخزين المؤقت للويب والبرامج النصية وتظليل معالج الرسومات لكل ملف تعريف في Google Chrome. يملؤها Chrome من جديد عند زيارة الصفحات.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Google Chrome profiles. Rebuilt or downloaded again as Chrome needs them.</source>
        <translation>ذاكرة التخزين المؤقت لتظليل معالج الرسومات وتحديثات المكونات التي تتشاركها جميع ملفات تعريف Google Chrome. يُعاد بناؤها أو تنزيلها عندما يحتاجها Chrome.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Microsoft Edge profile. Edge fills them again as pages are visited.</source>
        <translation>ذاكرة التخزين المؤقت للويب والبرامج النصية وتظليل معالج الرسومات لكل ملف تعريف في Microsoft Edge. يملؤها Edge من جديد عند زيارة الصفحات.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Microsoft Edge profiles. Rebuilt or downloaded again as Edge needs them.</source>
        <translation>ذاكرة التخزين المؤقت لتظليل معالج الرسومات وتحديثات المكونات التي تتشاركها جميع ملفات تعريف Microsoft Edge. يُعاد بناؤها أو تنزيلها عندما يحتاجها Edge.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Brave profile. Brave fills them again as pages are visited.</source>
        <translation>ذاكرة التخزين المؤقت للويب والبرامج النصية وتظليل معالج الرسومات لكل ملف تعريف في Brave. يملؤها Brave من جديد عند زيارة الصفحات.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Brave profiles. Rebuilt or downloaded again as Brave needs them.</source>
        <translation>ذاكرة التخزين المؤقت لتظليل معالج الرسومات وتحديثات المكونات التي تتشاركها جميع ملفات تعريف Brave. يُعاد بناؤها أو تنزيلها عندما يحتاجها Brave.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Vivaldi profile. Vivaldi fills them again as pages are visited.</source>
        <translation>ذاكرة التخزين المؤقت للويب والبرامج النصية وتظليل معالج الرسومات لكل ملف تعريف في Vivaldi. يملؤها Vivaldi من جديد عند زيارة الصفحات.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Vivaldi profiles. Rebuilt or downloaded again as Vivaldi needs them.</source>
        <translation>ذاكرة التخزين المؤقت لتظليل معالج الرسومات وتحديثات المكونات التي تتشاركها جميع ملفات تعريف Vivaldi. يُعاد بناؤها أو تنزيلها عندما يحتاجها Vivaldi.</translation>
    </message>
    <message>
        <source>VS Code Workspace Storage &amp; Cache</source>
        <translation>تخزين مساحات العمل وذاكرة التخزين المؤقت في VS Code</translation>
    </message>
    <message>
        <source>What VS Code and its extensions keep for each folder or workspace opened: open editors, layout, extension data and chat sessions. Every workspace starts afresh without it.</source>
        <translation>ما يحتفظ به VS Code وملحقاته لكل مجلد أو مساحة عمل مفتوحة: المحررات المفتوحة والتخطيط وبيانات الملحقات وجلسات الدردشة. تبدأ كل مساحة عمل من جديد بدونه.</translation>
    </message>
    <message>
        <source>VS Code web cache, compiled code of past versions, and extension caches. Made again as VS Code needs them.</source>
        <translation>ذاكرة الويب المؤقتة في VS Code، والتعليمات البرمجية المترجمة للإصدارات السابقة، وذاكرة الملحقات المؤقتة. تُنشأ من جديد عندما يحتاجها VS Code.</translation>
    </message>
    <message>
        <source>Indexes, logs and temporary files of each IntelliJ, PyCharm and Android Studio version. Projects are indexed again when next opened.</source>
        <translation>الفهارس والسجلات والملفات المؤقتة لكل إصدار من IntelliJ وPyCharm وAndroid Studio. تُفهرس المشاريع من جديد عند فتحها التالي.</translation>
    </message>
    <message>
        <source>File system caches of each IntelliJ, PyCharm and Android Studio version. They hold the file contents of the IDE&apos;s Local History too, which is lost with them.</source>
        <translation>ذاكرة التخزين المؤقت لنظام الملفات لكل إصدار من IntelliJ وPyCharm وAndroid Studio. تحتوي أيضًا على محتوى الملفات في Local History الخاص بالبيئة، والذي يُفقد معها.</translation>
    </message>
    <message>
        <source>NuGet HTTP &amp; Plugin Cache</source>
        <translation>ذاكرة التخزين المؤقت HTTP والمكونات الإضافية لـ NuGet</translation>
    </message>
    <message>
        <source>Downloaded NuGet package files and plugin query results. Downloaded again when a restore needs them.</source>
        <translation>ملفات حزم NuGet التي تم تنزيلها ونتائج استعلامات المكونات الإضافية. تُنزَّل من جديد عندما تحتاجها عملية استعادة.</translation>
    </message>
    <message>
        <source>Every NuGet package restored on this machine, unpacked. Each .NET project downloads its packages again on its next restore.</source>
        <translation>كل حزمة NuGet تمت استعادتها على هذا الجهاز، غير مضغوطة. ينزّل كل مشروع .NET حزمه من جديد عند الاستعادة التالية.</translation>
    </message>
    <message>
        <source>Packages downloaded by bun install. Downloaded again when bun install next runs.</source>
        <translation>الحزم التي نزّلها bun install. تُنزَّل من جديد عند تشغيل bun install التالي.</translation>
    </message>
    <message>
        <source>Remote modules, npm packages and compiled code cached by Deno. Downloaded and compiled again on the next run.</source>
        <translation>الوحدات البعيدة وحزم npm والتعليمات البرمجية المترجمة التي خزّنها Deno مؤقتًا. تُنزَّل وتُترجم من جديد عند التشغيل التالي.</translation>
    </message>
    <message>
        <source>Composer Package Cache</source>
        <translation>ذاكرة التخزين المؤقت لحزم Composer</translation>
    </message>
    <message>
        <source>PHP package archives and repository metadata cached by Composer. Downloaded again on the next install.</source>
        <translation>أرشيفات حزم PHP وبيانات تعريف المستودعات التي خزّنها Composer مؤقتًا. تُنزَّل من جديد عند التثبيت التالي.</translation>
    </message>
    <message>
        <source>Node.js headers and libraries downloaded to build native addons. Downloaded again at the next native build.</source>
        <translation>ملفات ترويسة Node.js ومكتباته التي تم تنزيلها لبناء الإضافات الأصلية. تُنزَّل من جديد عند البناء الأصلي التالي.</translation>
    </message>
    <message>
        <source>Electron release archives downloaded by npm installs. Downloaded again when needed.</source>
        <translation>أرشيفات إصدارات Electron التي نزّلتها عمليات تثبيت npm. تُنزَّل من جديد عند الحاجة.</translation>
    </message>
    <message>
        <source>Playwright Test Browsers</source>
        <translation>مستعرضات اختبار Playwright</translation>
    </message>
    <message>
        <source>Browser builds downloaded by playwright install. Tests cannot start until they are installed again.</source>
        <translation>إصدارات المستعرضات التي نزّلها playwright install. لا يمكن بدء الاختبارات حتى يُعاد تثبيتها.</translation>
    </message>
    <message>
        <source>Puppeteer Test Browsers</source>
        <translation>مستعرضات اختبار Puppeteer</translation>
    </message>
    <message>
        <source>Chrome and Firefox builds downloaded for Puppeteer. Scripts cannot start them until they are installed again.</source>
        <translation>إصدارات Chrome وFirefox التي تم تنزيلها لـ Puppeteer. لا يمكن للبرامج النصية تشغيلها حتى يُعاد تثبيتها.</translation>
    </message>
    <message>
        <source>Cypress app versions downloaded for test projects. Each project needs cypress install before its next run.</source>
        <translation>إصدارات تطبيق Cypress التي تم تنزيلها لمشاريع الاختبار. يحتاج كل مشروع إلى cypress install قبل تشغيله التالي.</translation>
    </message>
    <message>
        <source>Gradle Wrapper Distributions</source>
        <translation>توزيعات Gradle Wrapper</translation>
    </message>
    <message>
        <source>Whole Gradle versions downloaded by gradlew. Each project downloads its version again on its next build.</source>
        <translation>إصدارات Gradle كاملة نزّلها gradlew. ينزّل كل مشروع إصداره من جديد عند البناء التالي.</translation>
    </message>
    <message>
        <source>NVIDIA DirectX Shader Cache</source>
        <translation>ذاكرة التخزين المؤقت لتظليل DirectX من NVIDIA</translation>
    </message>
    <message>
        <source>Compiled DirectX shader cache for NVIDIA GeForce GPUs. Automatically re-compiled by games as needed.</source>
        <translation>ذاكرة التخزين المؤقت لأدوات تظليل DirectX المترجمة لمعالجات NVIDIA GeForce. تعيد الألعاب ترجمتها تلقائيًا عند الحاجة.</translation>
    </message>
    <message>
        <source>AMD Radeon Shader Cache</source>
        <translation>ذاكرة التخزين المؤقت للتظليل في AMD Radeon</translation>
    </message>
    <message>
        <source>Compiled DirectX, OpenGL, and Vulkan shader pipeline caches for AMD Radeon graphics.</source>
        <translation>ذاكرة التخزين المؤقت لمسارات تظليل DirectX وOpenGL وVulkan المترجمة لرسومات AMD Radeon.</translation>
    </message>
    <message>
        <source>DirectX D3D Shader Cache</source>
        <translation>ذاكرة التخزين المؤقت لتظليل DirectX D3D</translation>
    </message>
    <message>
        <source>Universal Windows DirectX 11/12 graphics pipeline compiled shader cache.</source>
        <translation>ذاكرة التخزين المؤقت العامة في Windows لأدوات التظليل المترجمة لمسار رسومات DirectX 11/12.</translation>
    </message>
    <message>
        <source>Intel Arc &amp; HD Graphics Shader Cache</source>
        <translation>ذاكرة التخزين المؤقت للتظليل في Intel Arc وHD Graphics</translation>
    </message>
    <message>
        <source>Compiled shader cache for Intel Arc and Iris Xe graphics processors.</source>
        <translation>ذاكرة التخزين المؤقت لأدوات التظليل المترجمة لمعالجات رسومات Intel Arc وIris Xe.</translation>
    </message>
    <message>
        <source>User Temporary Files</source>
        <translation>الملفات المؤقتة للمستخدم</translation>
    </message>
    <message>
        <source>Temporary files created by running applications. Safe to remove.</source>
        <translation>ملفات مؤقتة أنشأتها التطبيقات قيد التشغيل. يمكن إزالتها بأمان.</translation>
    </message>
    <message>
        <source>Windows System Temp</source>
        <translation>الملفات المؤقتة لنظام Windows</translation>
    </message>
    <message>
        <source>System-level temporary files created by Windows OS services.</source>
        <translation>ملفات مؤقتة على مستوى النظام أنشأتها خدمات نظام التشغيل Windows.</translation>
    </message>
    <message>
        <source>Windows Crash Dumps &amp; WER</source>
        <translation>تفريغات أعطال Windows وWER</translation>
    </message>
    <message>
        <source>Memory dump files (.dmp) and error reporting diagnostics generated during app crashes.</source>
        <translation>ملفات تفريغ الذاكرة (.dmp) وبيانات تشخيص الإبلاغ عن الأخطاء الناتجة عن أعطال التطبيقات.</translation>
    </message>
    <message>
        <source>Windows Update Download Cache</source>
        <translation>ذاكرة التخزين المؤقت لتنزيلات Windows Update</translation>
    </message>
    <message>
        <source>Downloaded installation packages for Windows Updates already installed.</source>
        <translation>حزم التثبيت التي تم تنزيلها لتحديثات Windows المثبتة بالفعل.</translation>
    </message>
    <message>
        <source>Windows Prefetch Cache</source>
        <translation>ذاكرة التخزين المؤقت للجلب المسبق في Windows</translation>
    </message>
    <message>
        <source>Prefetch data used to speed up application launch times. Cleaning can free space but apps may launch slightly slower initially.</source>
        <translation>بيانات الجلب المسبق المستخدمة لتسريع تشغيل التطبيقات. يحرر التنظيف مساحة، لكن التطبيقات قد تبدأ أبطأ قليلاً في البداية.</translation>
    </message>
    <message>
        <source>Windows System Logs &amp; Setup Diagnostics</source>
        <translation>سجلات نظام Windows وتشخيصات الإعداد</translation>
    </message>
    <message>
        <source>Diagnostic logs and installation history reports.</source>
        <translation>سجلات التشخيص وتقارير محفوظات التثبيت.</translation>
    </message>
    <message>
        <source>Windows Thumbnail &amp; Icon Cache</source>
        <translation>ذاكرة التخزين المؤقت للصور المصغرة والأيقونات في Windows</translation>
    </message>
    <message>
        <source>Cached image and document thumbnail database files (thumbcache_*.db).</source>
        <translation>ملفات قاعدة بيانات الصور المصغرة للصور والمستندات (thumbcache_*.db).</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>سلة المحذوفات</translation>
    </message>
    <message>
        <source>Deleted files stored in the Windows Recycle Bin waiting to be permanently purged.</source>
        <translation>الملفات المحذوفة المخزنة في سلة محذوفات Windows بانتظار حذفها نهائيًا.</translation>
    </message>
    <message>
        <source>Scanning Cleaning Rules...</source>
        <translation>جارٍ فحص قواعد التنظيف...</translation>
    </message>
    <message>
        <source>Scanning Developer &amp; Build Caches...</source>
        <translation>جارٍ فحص ذاكرة التخزين المؤقت للمطورين والبناء...</translation>
    </message>
    <message>
        <source>Scanning System Junk &amp; Prefetch...</source>
        <translation>جارٍ فحص ملفات النظام غير المرغوب فيها والجلب المسبق...</translation>
    </message>
    <message>
        <source>Scanning Web Browser Caches...</source>
        <translation>جارٍ فحص ذاكرة التخزين المؤقت لمستعرضات الويب...</translation>
    </message>
    <message>
        <source>Scanning Application Leftovers...</source>
        <translation>جارٍ فحص بقايا التطبيقات...</translation>
    </message>
    <message>
        <source>Scanning GPU Shader Caches...</source>
        <translation>جارٍ فحص ذاكرة التخزين المؤقت لتظليل معالج الرسومات...</translation>
    </message>
    <message>
        <source>Scanning Suspicious Temp Executables...</source>
        <translation>جارٍ فحص الملفات التنفيذية المؤقتة المشبوهة...</translation>
    </message>
    <message>
        <source>Microsoft Teams Cache</source>
        <translation>ذاكرة التخزين المؤقت لـ Microsoft Teams</translation>
    </message>
    <message>
        <source>Microsoft Teams call logs, avatar cache, and temporary data.</source>
        <translation>سجلات المكالمات وذاكرة الصور الرمزية المؤقتة والبيانات المؤقتة في Microsoft Teams.</translation>
    </message>
    <message>
        <source>Zoom Meeting Logs &amp; Temp</source>
        <translation>سجلات اجتماعات Zoom والملفات المؤقتة</translation>
    </message>
    <message>
        <source>Zoom video conferencing log files.</source>
        <translation>ملفات سجلات مؤتمرات الفيديو في Zoom.</translation>
    </message>
    <message>
        <source>Temp Binary/Script: %1</source>
        <translation>ملف تنفيذي/برنامج نصي مؤقت: %1</translation>
    </message>
    <message>
        <source>Standalone executable or script file (%1) dropped in Temporary directory. Usually leftover installer binaries or unwanted dropped scripts.</source>
        <translation>ملف تنفيذي أو برنامج نصي مستقل (%1) وُضع في المجلد المؤقت. عادةً ما يكون بقايا برامج تثبيت أو برامج نصية غير مرغوب فيها.</translation>
    </message>
    <message>
        <source>Temp Dropped Executable Folder: %1</source>
        <translation>مجلد مؤقت يحوي ملفات تنفيذية: %1</translation>
    </message>
    <message>
        <source>Temporary folder containing executable binaries (%1+ files). Safe to purge.</source>
        <translation>مجلد مؤقت يحتوي على ملفات تنفيذية (%1+ ملفات). يمكن حذفه بأمان.</translation>
    </message>
    <message>
        <source>Orphaned AppData: %1</source>
        <translation>بيانات AppData يتيمة: %1</translation>
    </message>
    <message>
        <source>Orphaned AppData directory from uninstalled application &apos;%1&apos;. No matching installed app found in Windows Registry. It holds only caches, logs and temporary files, none changed for %2 days, and no installed program names it.</source>
        <translation>مجلد AppData يتيم من التطبيق المُلغى تثبيته «%1». لم يُعثر على تطبيق مثبت مطابق في سجل Windows. يحتوي فقط على ذاكرة تخزين مؤقت وسجلات وملفات مؤقتة، لم يتغير أي منها منذ %2 يوم، ولا يذكره أي برنامج مثبت.</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>آمن</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>موصى به</translation>
    </message>
    <message>
        <source>Caution</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Developer Caches</source>
        <translation>ذاكرة التخزين المؤقت للمطورين</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>ملفات النظام غير المرغوب فيها</translation>
    </message>
    <message>
        <source>Browser Caches</source>
        <translation>ذاكرة التخزين المؤقت للمستعرضات</translation>
    </message>
    <message>
        <source>App Leftovers &amp; Logs</source>
        <translation>بقايا التطبيقات والسجلات</translation>
    </message>
    <message>
        <source>Suspicious Temp Executables</source>
        <translation>ملفات تنفيذية مؤقتة مشبوهة</translation>
    </message>
    <message>
        <source>Custom Targets</source>
        <translation>أهداف مخصصة</translation>
    </message>
    <message>
        <source>Initializing system detectors...</source>
        <translation>جارٍ تهيئة أدوات الكشف في النظام...</translation>
    </message>
    <message>
        <source>Scan completed!</source>
        <translation>اكتمل الفحص!</translation>
    </message>
    <message>
        <source>Failed to clean &apos;%1&apos;: %2</source>
        <translation>فشل تنظيف «%1»: %2</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 عنصر</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 عناصر</translation>
    </message>
    <message>
        <source>Kept %1: %2</source>
        <translation>تم الاحتفاظ بـ %1: %2</translation>
    </message>
    <message>
        <source>Kept in use: %1</source>
        <translation>تم الاحتفاظ به لأنه قيد الاستخدام: %1</translation>
    </message>
    <message>
        <source>Kept %1 in use: %2</source>
        <translation>تم الاحتفاظ بـ %1 قيد الاستخدام: %2</translation>
    </message>
    <message>
        <source>Kept %1 %2: %3</source>
        <translation>تم الاحتفاظ بـ %1 %2: %3</translation>
    </message>
    <message>
        <source>Locked file in use: %1</source>
        <translation>ملف مقفل قيد الاستخدام: %1</translation>
    </message>
    <message>
        <source>%1 is too large for the Recycle Bin; left in place.</source>
        <translation>%1 أكبر من أن تستوعبه سلة المحذوفات؛ تُرك في مكانه.</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin; left it in place: %2.</source>
        <translation>تعذر نقل %1 إلى سلة المحذوفات؛ تُرك في مكانه: %2.</translation>
    </message>
    <message>
        <source>Could not move %1 of %2 to the Recycle Bin; left it in place: %3.</source>
        <translation>تعذر نقل %1 من %2 إلى سلة المحذوفات؛ تُرك في مكانه: %3.</translation>
    </message>
    <message>
        <source>Could not move %1 of %2 to the Recycle Bin; left them in place: %3.</source>
        <translation>تعذر نقل %1 من %2 إلى سلة المحذوفات؛ تُركت في مكانها: %3.</translation>
    </message>
    <message>
        <source>%1 of %2 is too large for the Recycle Bin; left in place.</source>
        <translation>%1 من %2 أكبر من أن تستوعبه سلة المحذوفات؛ تُرك في مكانه.</translation>
    </message>
    <message>
        <source>%1 of %2 are too large for the Recycle Bin; left in place.</source>
        <translation>%1 من %2 أكبر من أن تستوعبها سلة المحذوفات؛ تُركت في مكانها.</translation>
    </message>
    <message>
        <source>Rule &apos;%1&apos; %2; left out.</source>
        <translation>القاعدة «%1» %2؛ تم استبعادها.</translation>
    </message>
    <message>
        <source>Kept %1 item %2</source>
        <translation>تم الاحتفاظ بـ %1 عنصر %2</translation>
    </message>
    <message>
        <source>Kept %1 items %2</source>
        <translation>تم الاحتفاظ بـ %1 عناصر %2</translation>
    </message>
    <message>
        <source>TEMP points at %1, which is not a temporary folder; skipped</source>
        <translation>يشير TEMP إلى %1، وهو ليس مجلدًا مؤقتًا؛ تم التخطي</translation>
    </message>
    <message>
        <source>%1 points at %2, which is not an application-data folder; its leftovers are not searched</source>
        <translation>يشير %1 إلى %2، وهو ليس مجلد بيانات تطبيقات؛ لا يتم البحث عن بقايا فيه</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>سلة المهملات</translation>
    </message>
    <message>
        <source>Drive C</source>
        <translation>محرك الأقراص C</translation>
    </message>
    <message>
        <source>%1: when it last changed is unknown; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>%1: وقت آخر تغيير غير معروف؛ سيعيد البناء التالي إنشاءه، وهذا يستغرق وقتًا. مجلد %3 الخاص بـ %4: قد يحتوي على ما لا يذكره أي ملف قفل (مثل حزمة مثبتة يدويًا)، وسيُفقد ذلك.</translation>
    </message>
    <message>
        <source>%1: not touched for %2 days. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>%1: لم يتغير منذ %2 يوم. مجلد %3 الخاص بـ %4: قد يحتوي على ما لا يذكره أي ملف قفل (مثل حزمة مثبتة يدويًا)، وسيُفقد ذلك.</translation>
    </message>
    <message>
        <source>in use: changed today; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>قيد الاستخدام: تغيّر اليوم؛ سيعيد البناء التالي إنشاءه، وهذا يستغرق وقتًا. مجلد %3 الخاص بـ %4: قد يحتوي على ما لا يذكره أي ملف قفل (مثل حزمة مثبتة يدويًا)، وسيُفقد ذلك.</translation>
    </message>
    <message>
        <source>in use: changed 1 day ago; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>قيد الاستخدام: تغيّر منذ يوم واحد؛ سيعيد البناء التالي إنشاءه، وهذا يستغرق وقتًا. مجلد %3 الخاص بـ %4: قد يحتوي على ما لا يذكره أي ملف قفل (مثل حزمة مثبتة يدويًا)، وسيُفقد ذلك.</translation>
    </message>
    <message>
        <source>in use: changed %2 days ago; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>قيد الاستخدام: تغيّر منذ %2 يوم؛ سيعيد البناء التالي إنشاءه، وهذا يستغرق وقتًا. مجلد %3 الخاص بـ %4: قد يحتوي على ما لا يذكره أي ملف قفل (مثل حزمة مثبتة يدويًا)، وسيُفقد ذلك.</translation>
    </message>
    <message>
        <source>%1: when it last changed is unknown; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>%1: وقت آخر تغيير غير معروف؛ سيعيد البناء التالي إنشاءه، وهذا يستغرق وقتًا. نواتج بناء %3 الخاصة بـ %4، تعيد أدواتها إنشاءها.</translation>
    </message>
    <message>
        <source>%1: not touched for %2 days. %3 build output of %4, made again by its tools.</source>
        <translation>%1: لم يتغير منذ %2 يوم. نواتج بناء %3 الخاصة بـ %4، تعيد أدواتها إنشاءها.</translation>
    </message>
    <message>
        <source>in use: changed today; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>قيد الاستخدام: تغيّر اليوم؛ سيعيد البناء التالي إنشاءه، وهذا يستغرق وقتًا. نواتج بناء %3 الخاصة بـ %4، تعيد أدواتها إنشاءها.</translation>
    </message>
    <message>
        <source>in use: changed 1 day ago; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>قيد الاستخدام: تغيّر منذ يوم واحد؛ سيعيد البناء التالي إنشاءه، وهذا يستغرق وقتًا. نواتج بناء %3 الخاصة بـ %4، تعيد أدواتها إنشاءها.</translation>
    </message>
    <message>
        <source>in use: changed %2 days ago; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>قيد الاستخدام: تغيّر منذ %2 يوم؛ سيعيد البناء التالي إنشاءه، وهذا يستغرق وقتًا. نواتج بناء %3 الخاصة بـ %4، تعيد أدواتها إنشاءها.</translation>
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
        <translation> مسؤول </translation>
    </message>
    <message>
        <source> USER MODE </source>
        <translation> وضع المستخدم </translation>
    </message>
    <message>
        <source>by @tovelbranck ↗</source>
        <translation>من ‎@tovelbranck ↗</translation>
    </message>
    <message>
        <source>Master System &amp; Developer Build Cache Reclaimer</source>
        <translation>استرداد المساحة من ذاكرة التخزين المؤقت للنظام وبناء المطورين</translation>
    </message>
    <message>
        <source>🔍 Scan System</source>
        <translation>🔍 فحص النظام</translation>
    </message>
    <message>
        <source>🧪 Dry Run</source>
        <translation>🧪 تشغيل تجريبي</translation>
    </message>
    <message>
        <source>🧹 Clean Selected</source>
        <translation>🧹 تنظيف المحدد</translation>
    </message>
    <message>
        <source>%1: %2 free of %3 (%4% used)</source>
        <translation>%1: %2 متاحة من %3 (%4% مستخدمة)</translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message>
        <source>B</source>
        <translation>بايت</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>كيلوبايت</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>ميغابايت</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>غيغابايت</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>تيرابايت</translation>
    </message>
</context>
<context>
    <name>SorvantaApp</name>
    <message>
        <source>🔍 Scan System</source>
        <translation>🔍 فحص النظام</translation>
    </message>
    <message>
        <source>%1 currently used (%2%)</source>
        <translation>%1 مستخدمة حاليًا (%2%)</translation>
    </message>
    <message>
        <source>Sorvanta Studio v2.0 - Performance &amp; Gaming Suite</source>
        <translation>Sorvanta Studio v2.0 - حزمة الأداء والألعاب</translation>
    </message>
    <message>
        <source>Total Scanned Junk</source>
        <translation>إجمالي الملفات غير المرغوب فيها</translation>
    </message>
    <message numerus="yes">
        <source>%Ln total targets found</source>
        <comment>%Ln total target found</comment>
        <translation>
            <numerusform>تم العثور على %Ln هدف</numerusform>
            <numerusform>تم العثور على هدف واحد</numerusform>
            <numerusform>تم العثور على هدفان</numerusform>
            <numerusform>تم العثور على %Ln أهداف</numerusform>
            <numerusform>تم العثور على %Ln هدفًا</numerusform>
            <numerusform>تم العثور على %Ln هدف</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected for Cleanup</source>
        <translation>المحدد للتنظيف</translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets selected</source>
        <comment>%Ln target selected</comment>
        <translation>
            <numerusform>تم تحديد %Ln هدف</numerusform>
            <numerusform>تم تحديد هدف واحد</numerusform>
            <numerusform>تم تحديد هدفان</numerusform>
            <numerusform>تم تحديد %Ln أهداف</numerusform>
            <numerusform>تم تحديد %Ln هدفًا</numerusform>
            <numerusform>تم تحديد %Ln هدف</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: Free Space</source>
        <translation>%1: المساحة المتاحة</translation>
    </message>
    <message>
        <source>🧹 Junk &amp; Cache Cleaner</source>
        <translation>🧹 تنظيف المخلفات والذاكرة المؤقتة</translation>
    </message>
    <message>
        <source>🚀 Game &amp; RAM Booster</source>
        <translation>🚀 معزز الألعاب والذاكرة</translation>
    </message>
    <message>
        <source>⏳ Scanning...</source>
        <translation>⏳ جارٍ الفحص...</translation>
    </message>
    <message numerus="yes">
        <source>%Ln total targets found in %1s</source>
        <comment>%Ln total target found in %1s</comment>
        <translation>
            <numerusform>تم العثور على %Ln هدف في %1 ث</numerusform>
            <numerusform>تم العثور على هدف واحد في %1 ث</numerusform>
            <numerusform>تم العثور على هدفان في %1 ث</numerusform>
            <numerusform>تم العثور على %Ln أهداف في %1 ث</numerusform>
            <numerusform>تم العثور على %Ln هدفًا في %1 ث</numerusform>
            <numerusform>تم العثور على %Ln هدف في %1 ث</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets selected for purge</source>
        <comment>%Ln target selected for purge</comment>
        <translation>
            <numerusform>تم تحديد %Ln هدف للحذف</numerusform>
            <numerusform>تم تحديد هدف واحد للحذف</numerusform>
            <numerusform>تم تحديد هدفان للحذف</numerusform>
            <numerusform>تم تحديد %Ln أهداف للحذف</numerusform>
            <numerusform>تم تحديد %Ln هدفًا للحذف</numerusform>
            <numerusform>تم تحديد %Ln هدف للحذف</numerusform>
        </translation>
    </message>
    <message>
        <source>No Targets Selected</source>
        <translation>لم يتم تحديد أهداف</translation>
    </message>
    <message>
        <source>Please check at least one item or category to clean.</source>
        <translation>يرجى تحديد عنصر أو فئة واحدة على الأقل للتنظيف.</translation>
    </message>
    <message>
        <source>🧪 Dry-Run Simulation</source>
        <translation>🧪 محاكاة التشغيل التجريبي</translation>
    </message>
    <message>
        <source>🧹 System Cache Cleanup</source>
        <translation>🧹 تنظيف ذاكرة التخزين المؤقت للنظام</translation>
    </message>
</context>
<context>
    <name>SpaceMap</name>
    <message>
        <source>Documents</source>
        <translation>المستندات</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>الفيديو</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Archives and disk images</source>
        <translation>الأرشيفات وصور الأقراص</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>البرامج</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>التعليمات البرمجية</translation>
    </message>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>Safe junk: %1</source>
        <translation>مخلفات آمنة: %1</translation>
    </message>
    <message>
        <source>Recommended: %1</source>
        <translation>موصى به: %1</translation>
    </message>
    <message>
        <source>Caution: %1</source>
        <translation>تحذير: %1</translation>
    </message>
    <message>
        <source>%1, %2% of the folder above</source>
        <translation>%1، %2% من المجلد الأعلى</translation>
    </message>
    <message>
        <source>Last changed %1</source>
        <translation>آخر تغيير %1</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message numerus="yes">
        <source>Clean interrupted: reclaimed %1 of disk space; %2 of %n targets were handled, the rest left untouched.</source>
        <comment>Clean interrupted: reclaimed %1 of disk space; %2 of %n target was handled, the rest left untouched.</comment>
        <translation>
            <numerusform>تمت مقاطعة التنظيف: تم استرداد %1 من مساحة القرص؛ وعولج %2 من %n هدف، وبقي الباقي دون مساس.</numerusform>
            <numerusform>تمت مقاطعة التنظيف: تم استرداد %1 من مساحة القرص؛ وعولج %2 من هدف واحد، وبقي الباقي دون مساس.</numerusform>
            <numerusform>تمت مقاطعة التنظيف: تم استرداد %1 من مساحة القرص؛ وعولج %2 من هدفان، وبقي الباقي دون مساس.</numerusform>
            <numerusform>تمت مقاطعة التنظيف: تم استرداد %1 من مساحة القرص؛ وعولج %2 من %n أهداف، وبقي الباقي دون مساس.</numerusform>
            <numerusform>تمت مقاطعة التنظيف: تم استرداد %1 من مساحة القرص؛ وعولج %2 من %n هدفًا، وبقي الباقي دون مساس.</numerusform>
            <numerusform>تمت مقاطعة التنظيف: تم استرداد %1 من مساحة القرص؛ وعولج %2 من %n هدف، وبقي الباقي دون مساس.</numerusform>
        </translation>
    </message>
    <message>
        <source>✅ Clean Finished! Reclaimed %1 of disk space.</source>
        <translation>✅ اكتمل التنظيف! تم استرداد %1 من مساحة القرص.</translation>
    </message>
    <message>
        <source>Not everything was cleaned: %1, %2.</source>
        <translation>لم يُنظَّف كل شيء: %1، %2.</translation>
    </message>
    <message>
        <source>Master System &amp; Developer Cache Cleaner</source>
        <translation>منظف ذاكرة التخزين المؤقت للنظام والمطورين</translation>
    </message>
    <message>
        <source>ADMINISTRATOR</source>
        <translation>مسؤول</translation>
    </message>
    <message>
        <source>USER MODE</source>
        <translation>وضع المستخدم</translation>
    </message>
    <message>
        <source>Privilege Status: %1</source>
        <translation>حالة الصلاحيات: %1</translation>
    </message>
    <message>
        <source>Scan Analysis Complete (%1s)</source>
        <translation>اكتمل تحليل الفحص (%1 ث)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>Targets Count</source>
        <translation>عدد الأهداف</translation>
    </message>
    <message>
        <source>Reclaimable Size</source>
        <translation>الحجم القابل للاسترداد</translation>
    </message>
    <message>
        <source>TOTAL RECLAIMABLE</source>
        <translation>الإجمالي القابل للاسترداد</translation>
    </message>
    <message>
        <source>Only files changed more than %1 ago are offered.</source>
        <translation>تُعرض فقط الملفات التي تغيرت منذ أكثر من %1.</translation>
    </message>
    <message>
        <source>Excluded: %1.</source>
        <translation>المستثنى: %1.</translation>
    </message>
    <message>
        <source>Analyzing disk caches...</source>
        <translation>جارٍ تحليل ذاكرة التخزين المؤقت على القرص...</translation>
    </message>
    <message>
        <source>No junk caches found. System is clean!</source>
        <translation>لم يتم العثور على ذاكرة تخزين مؤقت غير مرغوب فيها. النظام نظيف!</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean (Recommended and Caution ones to the Recycle Bin) %1 across %n targets?</source>
        <comment>Are you sure you want to clean (Recommended and Caution ones to the Recycle Bin) %1 across %n target?</comment>
        <translation>
            <numerusform>هل تريد بالتأكيد تنظيف %1 في %n هدف (الموصى بها وأهداف التحذير إلى سلة المحذوفات)؟</numerusform>
            <numerusform>هل تريد بالتأكيد تنظيف %1 في هدف واحد (الموصى بها وأهداف التحذير إلى سلة المحذوفات)؟</numerusform>
            <numerusform>هل تريد بالتأكيد تنظيف %1 في هدفان (الموصى بها وأهداف التحذير إلى سلة المحذوفات)؟</numerusform>
            <numerusform>هل تريد بالتأكيد تنظيف %1 في %n أهداف (الموصى بها وأهداف التحذير إلى سلة المحذوفات)؟</numerusform>
            <numerusform>هل تريد بالتأكيد تنظيف %1 في %n هدفًا (الموصى بها وأهداف التحذير إلى سلة المحذوفات)؟</numerusform>
            <numerusform>هل تريد بالتأكيد تنظيف %1 في %n هدف (الموصى بها وأهداف التحذير إلى سلة المحذوفات)؟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to permanently delete %1 across %n targets?</source>
        <comment>Are you sure you want to permanently delete %1 across %n target?</comment>
        <translation>
            <numerusform>هل تريد بالتأكيد حذف %1 في %n هدف نهائيًا؟</numerusform>
            <numerusform>هل تريد بالتأكيد حذف %1 في هدف واحد نهائيًا؟</numerusform>
            <numerusform>هل تريد بالتأكيد حذف %1 في هدفان نهائيًا؟</numerusform>
            <numerusform>هل تريد بالتأكيد حذف %1 في %n أهداف نهائيًا؟</numerusform>
            <numerusform>هل تريد بالتأكيد حذف %1 في %n هدفًا نهائيًا؟</numerusform>
            <numerusform>هل تريد بالتأكيد حذف %1 في %n هدف نهائيًا؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleanup cancelled by user.</source>
        <translation>ألغى المستخدم التنظيف.</translation>
    </message>
    <message>
        <source>DRY-RUN SIMULATION</source>
        <translation>محاكاة تشغيل تجريبي</translation>
    </message>
    <message>
        <source>CLEANUP TO THE RECYCLE BIN</source>
        <translation>تنظيف إلى سلة المحذوفات</translation>
    </message>
    <message>
        <source>PERMANENT CLEANUP</source>
        <translation>تنظيف نهائي</translation>
    </message>
    <message>
        <source>Executing %1...</source>
        <translation>جارٍ تنفيذ %1...</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>جارٍ التنظيف...</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>جارٍ المعالجة: %1</translation>
    </message>
    <message>
        <source>Please enter Y or N</source>
        <translation>يرجى إدخال Y أو N</translation>
    </message>
    <message numerus="yes">
        <source>Includes %n Caution targets (review before answering):</source>
        <comment>Includes %n Caution target (review before answering):</comment>
        <translation>
            <numerusform>يشمل %n هدف من أهداف التحذير (راجعها قبل الإجابة):</numerusform>
            <numerusform>يشمل هدف واحد من أهداف التحذير (راجعها قبل الإجابة):</numerusform>
            <numerusform>يشمل هدفان من أهداف التحذير (راجعها قبل الإجابة):</numerusform>
            <numerusform>يشمل %n أهداف من أهداف التحذير (راجعها قبل الإجابة):</numerusform>
            <numerusform>يشمل %n هدفًا من أهداف التحذير (راجعها قبل الإجابة):</numerusform>
            <numerusform>يشمل %n هدف من أهداف التحذير (راجعها قبل الإجابة):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left %n Caution targets alone (%1); name caution in --safety to clean them.</source>
        <comment>Left %n Caution target alone (%1); name caution in --safety to clean it.</comment>
        <translation>
            <numerusform>تُرك %n هدف من أهداف التحذير دون مساس (%1)؛ اذكر caution في --safety لتنظيفها.</numerusform>
            <numerusform>تُرك هدف واحد من أهداف التحذير دون مساس (%1)؛ اذكر caution في --safety لتنظيفها.</numerusform>
            <numerusform>تُرك هدفان من أهداف التحذير دون مساس (%1)؛ اذكر caution في --safety لتنظيفها.</numerusform>
            <numerusform>تُرك %n أهداف من أهداف التحذير دون مساس (%1)؛ اذكر caution في --safety لتنظيفها.</numerusform>
            <numerusform>تُرك %n هدفًا من أهداف التحذير دون مساس (%1)؛ اذكر caution في --safety لتنظيفها.</numerusform>
            <numerusform>تُرك %n هدف من أهداف التحذير دون مساس (%1)؛ اذكر caution في --safety لتنظيفها.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n targets (%1) to the Recycle Bin; they take their space until the bin is emptied.</source>
        <comment>Moved %n target (%1) to the Recycle Bin; it takes its space until the bin is emptied.</comment>
        <translation>
            <numerusform>نُقل %n هدف (%1) إلى سلة المحذوفات؛ وتبقى المساحة مشغولة حتى تُفرَّغ السلة.</numerusform>
            <numerusform>نُقل هدف واحد (%1) إلى سلة المحذوفات؛ وتبقى المساحة مشغولة حتى تُفرَّغ السلة.</numerusform>
            <numerusform>نُقل هدفان (%1) إلى سلة المحذوفات؛ وتبقى المساحة مشغولة حتى تُفرَّغ السلة.</numerusform>
            <numerusform>نُقل %n أهداف (%1) إلى سلة المحذوفات؛ وتبقى المساحة مشغولة حتى تُفرَّغ السلة.</numerusform>
            <numerusform>نُقل %n هدفًا (%1) إلى سلة المحذوفات؛ وتبقى المساحة مشغولة حتى تُفرَّغ السلة.</numerusform>
            <numerusform>نُقل %n هدف (%1) إلى سلة المحذوفات؛ وتبقى المساحة مشغولة حتى تُفرَّغ السلة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n targets skipped</source>
        <comment>%n target skipped</comment>
        <translation>
            <numerusform>تم تخطي %n هدف</numerusform>
            <numerusform>تم تخطي هدف واحد</numerusform>
            <numerusform>تم تخطي هدفان</numerusform>
            <numerusform>تم تخطي %n أهداف</numerusform>
            <numerusform>تم تخطي %n هدفًا</numerusform>
            <numerusform>تم تخطي %n هدف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <comment>%n error</comment>
        <translation>
            <numerusform>%n خطأ</numerusform>
            <numerusform>خطأ واحد</numerusform>
            <numerusform>خطآن</numerusform>
            <numerusform>%n أخطاء</numerusform>
            <numerusform>%n خطأً</numerusform>
            <numerusform>%n خطأ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::ProjectFoldersButton</name>
    <message>
        <source>Add a folder of projects</source>
        <translation>إضافة مجلد مشاريع</translation>
    </message>
    <message>
        <source>Project folders…</source>
        <translation>مجلدات المشاريع…</translation>
    </message>
    <message>
        <source>Adds a folder to look for projects&apos; build output in, for this session, and scans again</source>
        <translation>يضيف مجلدًا للبحث فيه عن نواتج بناء المشاريع خلال هذه الجلسة، ثم يعيد الفحص</translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::SorvantaApp</name>
    <message>
        <source>Space Map</source>
        <translation>خريطة المساحة</translation>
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
        <translation>محرك الأقراص</translation>
    </message>
    <message>
        <source>Pick a drive</source>
        <translation>اختر محرك أقراص</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>محركات الأقراص</translation>
    </message>
    <message>
        <source>Choose folder…</source>
        <translation>اختيار مجلد…</translation>
    </message>
    <message>
        <source>Walk status</source>
        <translation>حالة الاستعراض</translation>
    </message>
    <message>
        <source>Where you are</source>
        <translation>موقعك الحالي</translation>
    </message>
    <message>
        <source>Show only this kind</source>
        <translation>إظهار هذا النوع فقط</translation>
    </message>
    <message>
        <source>Kinds</source>
        <translation>الأنواع</translation>
    </message>
    <message>
        <source>Every kind</source>
        <translation>كل الأنواع</translation>
    </message>
    <message>
        <source>Not changed for a year</source>
        <translation>لم يتغير منذ عام</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>أكبر العناصر</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>النسبة</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>العناصر</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>تاريخ التعديل</translation>
    </message>
    <message>
        <source>Show in Explorer</source>
        <translation>إظهار في المستكشف</translation>
    </message>
    <message>
        <source>Clean…</source>
        <translation>تنظيف…</translation>
    </message>
    <message>
        <source>Move to Recycle Bin…</source>
        <translation>نقل إلى سلة المحذوفات…</translation>
    </message>
    <message>
        <source>Legend and totals by kind</source>
        <translation>وسيلة الإيضاح والإجماليات حسب النوع</translation>
    </message>
    <message>
        <source>Measuring… %1 files, %2 — %3</source>
        <translation>جارٍ القياس… %1 ملف، %2 — %3</translation>
    </message>
    <message>
        <source>%1 — %2 free of %3</source>
        <translation>%1 — %2 متاحة من %3</translation>
    </message>
    <message>
        <source>Measuring %1…</source>
        <translation>جارٍ قياس %1…</translation>
    </message>
    <message>
        <source>%1 in %2 files and %3 folders (%4 on disk)</source>
        <translation>%1 في %2 ملف و%3 مجلد (%4 على القرص)</translation>
    </message>
    <message numerus="yes">
        <source>Access denied: %n folders, e.g. %1</source>
        <translation>
            <numerusform>تم رفض الوصول: %n مجلد، مثل %1</numerusform>
            <numerusform>تم رفض الوصول: مجلد واحد، %1</numerusform>
            <numerusform>تم رفض الوصول: مجلدان، مثل %1</numerusform>
            <numerusform>تم رفض الوصول: %n مجلدات، مثل %1</numerusform>
            <numerusform>تم رفض الوصول: %n مجلدًا، مثل %1</numerusform>
            <numerusform>تم رفض الوصول: %n مجلد، مثل %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleaning %1…</source>
        <translation>جارٍ تنظيف %1…</translation>
    </message>
    <message>
        <source>Cleaned: %1 freed</source>
        <translation>تم التنظيف: تحرير %1</translation>
    </message>
    <message>
        <source>%1 stays: a protected folder (a drive, the profile, a known folder, the Windows or program folders) or what holds one never goes to the Recycle Bin from here.</source>
        <translation>يبقى %1: المجلد المحمي (محرك أقراص أو ملف التعريف أو مجلد معروف أو مجلدات Windows أو البرامج) وما يحتوي على أحدها لا يُنقل أبدًا إلى سلة المحذوفات من هنا.</translation>
    </message>
    <message>
        <source>Move %1 (%2) to the Recycle Bin?</source>
        <translation>هل تريد نقل %1 (%2) إلى سلة المحذوفات؟</translation>
    </message>
    <message>
        <source>Moved %1 to the Recycle Bin.</source>
        <translation>تم نقل %1 إلى سلة المحذوفات.</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin; left it in place: %2</source>
        <translation>تعذر نقل %1 إلى سلة المحذوفات؛ تُرك في مكانه: %2</translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::SpaceMapView</name>
    <message>
        <source>Space map</source>
        <translation>خريطة المساحة</translation>
    </message>
    <message>
        <source>Tiles sized by the space each item takes; the list beside it holds the same items</source>
        <translation>مربعات بحجم المساحة التي يشغلها كل عنصر؛ والقائمة المجاورة تضم العناصر نفسها</translation>
    </message>
    <message>
        <source>Pick a drive or a folder to see where its space went.</source>
        <translation>اختر محرك أقراص أو مجلدًا لترى أين ذهبت مساحته.</translation>
    </message>
</context>
</TS>
