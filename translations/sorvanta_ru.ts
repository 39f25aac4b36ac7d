<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>AgeFilterBox</name>
    <message>
        <source>Any age</source>
        <translation>Любой возраст</translation>
    </message>
    <message>
        <source>Older than 1 day</source>
        <translation>Старше 1 дня</translation>
    </message>
    <message>
        <source>Older than 1 week</source>
        <translation>Старше 1 недели</translation>
    </message>
    <message>
        <source>Older than 1 month</source>
        <translation>Старше 1 месяца</translation>
    </message>
    <message>
        <source>Age filter</source>
        <translation>Фильтр по возрасту</translation>
    </message>
    <message>
        <source>Ages to offer</source>
        <translation>Какой возраст предлагать</translation>
    </message>
    <message>
        <source>Offer only files not changed within this time</source>
        <translation>Предлагать только файлы, не изменявшиеся за это время</translation>
    </message>
</context>
<context>
    <name>BoostTab</name>
    <message>
        <source>⚡ RUN ONE-CLICK GAME BOOST</source>
        <translation>⚡ УСКОРИТЬ ИГРЫ В ОДИН ЩЕЛЧОК</translation>
    </message>
    <message>
        <source>Instantly trim background process RAM, flush GPU DirectX/NVIDIA/AMD shader caches, and reset network DNS for stutter-free gaming performance.</source>
        <translation>Мгновенно сократить память фоновых процессов, очистить кэши шейдеров GPU DirectX/NVIDIA/AMD и сбросить DNS для плавной работы игр.</translation>
    </message>
    <message>
        <source>🚀 GAME &amp; SYSTEM RAM BOOSTER</source>
        <translation>🚀 УСКОРЕНИЕ ИГР И ОЗУ</translation>
    </message>
    <message>
        <source>Optimization diagnostics log</source>
        <translation>Журнал диагностики оптимизации</translation>
    </message>
    <message>
        <source>System Optimizer Ready.</source>
        <translation>Оптимизатор системы готов.</translation>
    </message>
    <message>
        <source>Click &apos;Run One-Click Game Boost&apos; to optimize RAM, GPU caches, and network latency.</source>
        <translation>Нажмите «Ускорить игры в один щелчок», чтобы оптимизировать ОЗУ, кэши GPU и задержку сети.</translation>
    </message>
    <message>
        <source>📋 Optimization Diagnostics Log</source>
        <translation>📋 Журнал диагностики оптимизации</translation>
    </message>
    <message>
        <source>System RAM Memory: %1 Used (%2%)</source>
        <translation>ОЗУ системы: используется %1 (%2%)</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Всего: %1</translation>
    </message>
    <message>
        <source>Available: %1</source>
        <translation>Доступно: %1</translation>
    </message>
    <message>
        <source>⏳ Optimizing Performance...</source>
        <translation>⏳ Оптимизация производительности...</translation>
    </message>
    <message>
        <source>[BOOST] Starting Game Boost pipeline...</source>
        <translation>[BOOST] Запуск игрового ускорения...</translation>
    </message>
    <message>
        <source>[RAM] Trimmed memory across %1 active background processes.</source>
        <translation>[RAM] Сокращена память %1 активных фоновых процессов.</translation>
    </message>
    <message>
        <source>[RAM] Reclaimed %1 of physical RAM!</source>
        <translation>[RAM] Освобождено %1 физической памяти!</translation>
    </message>
    <message>
        <source>[RAM] No measurable change in the physical RAM in use.</source>
        <translation>[RAM] Заметных изменений в используемой физической памяти нет.</translation>
    </message>
    <message>
        <source>[GPU] Cleared %1 of compiled GPU Shader Caches.</source>
        <translation>[GPU] Очищено %1 кэша скомпилированных шейдеров GPU.</translation>
    </message>
    <message>
        <source>[NET] Flushed Windows DNS Resolver Cache successfully.</source>
        <translation>[NET] Кэш DNS-клиента Windows успешно очищен.</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>причина не указана</translation>
    </message>
    <message>
        <source>[NET] The DNS resolver cache was not flushed: %1.</source>
        <translation>[NET] Кэш DNS-клиента не очищен: %1.</translation>
    </message>
    <message>
        <source>Last boost: the DNS flush failed (%1).</source>
        <translation>Последнее ускорение: не удалось очистить DNS (%1).</translation>
    </message>
    <message>
        <source>=== BOOST COMPLETE ===</source>
        <translation>=== УСКОРЕНИЕ ЗАВЕРШЕНО ===</translation>
    </message>
    <message>
        <source>Total Space &amp; Memory Reclaimed: %1</source>
        <translation>Всего освобождено места и памяти: %1</translation>
    </message>
</context>
<context>
    <name>TargetListModel</name>
    <message>
        <source>Total: %1 (%2)</source>
        <translation>Всего: %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets</source>
        <comment>%Ln target</comment>
        <translation>
            <numerusform>%Ln пункт</numerusform>
            <numerusform>%Ln пункта</numerusform>
            <numerusform>%Ln пунктов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <comment>%Ln item</comment>
        <translation>
            <numerusform>%Ln объект</numerusform>
            <numerusform>%Ln объекта</numerusform>
            <numerusform>%Ln объектов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanerTab</name>
    <message>
        <source>🔎 Search targets by name, path, or extension...</source>
        <translation>🔎 Поиск пунктов по имени, пути или расширению...</translation>
    </message>
    <message>
        <source>Search targets</source>
        <translation>Поиск пунктов</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>Safe &amp; Recommended Only</source>
        <translation>Только безопасные и рекомендуемые</translation>
    </message>
    <message>
        <source>Ticks every target the search shows</source>
        <translation>Отмечает все пункты, показанные поиском</translation>
    </message>
    <message>
        <source>Unticks every target the search shows</source>
        <translation>Снимает отметку со всех пунктов, показанных поиском</translation>
    </message>
    <message>
        <source>Ticks the Safe and Recommended targets the search shows and unticks its Caution ones</source>
        <translation>Отмечает показанные поиском пункты «Безопасно» и «Рекомендуется» и снимает отметку с пунктов «Осторожно»</translation>
    </message>
    <message>
        <source>No targets match “%1”</source>
        <translation>Нет пунктов, соответствующих «%1»</translation>
    </message>
    <message>
        <source>Click &apos;Scan System&apos; to analyze system junk, developer caches, and browser storage.</source>
        <translation>Нажмите «Сканировать систему», чтобы найти системный мусор, кэши разработчика и данные браузеров.</translation>
    </message>
</context>
<context>
    <name>CategoryView</name>
    <message>
        <source>Targets to clean</source>
        <translation>Пункты для очистки</translation>
    </message>
</context>
<context>
    <name>CleanProgressModal</name>
    <message>
        <source>Preparing operation...</source>
        <translation>Подготовка операции...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Developed by @tovelbranck ↗</source>
        <translation>Разработчик: @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Cleanup log</source>
        <translation>Журнал очистки</translation>
    </message>
    <message>
        <source>Processed %1/%2 | %3: %4</source>
        <translation>Обработано %1/%2 | %3: %4</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <comment>%Ln item</comment>
        <translation>
            <numerusform>%Ln объект</numerusform>
            <numerusform>%Ln объекта</numerusform>
            <numerusform>%Ln объектов</numerusform>
        </translation>
    </message>
    <message>
        <source>Would free</source>
        <translation>Освободилось бы</translation>
    </message>
    <message>
        <source>Freed</source>
        <translation>Освобождено</translation>
    </message>
    <message>
        <source> | In the Recycle Bin: %1</source>
        <translation> | В корзине: %1</translation>
    </message>
    <message>
        <source>[WOULD CLEAN] %1</source>
        <translation>[БЫЛО БЫ ОЧИЩЕНО] %1</translation>
    </message>
    <message>
        <source>[RECYCLED] %1</source>
        <translation>[В КОРЗИНЕ] %1</translation>
    </message>
    <message>
        <source>[CLEAN] %1</source>
        <translation>[ОЧИЩЕНО] %1</translation>
    </message>
    <message>
        <source>✅ Dry Run Complete</source>
        <translation>✅ Пробный запуск завершён</translation>
    </message>
    <message>
        <source>Dry run: %1 would be freed; nothing was deleted</source>
        <translation>Пробный запуск: освободилось бы %1; ничего не удалено</translation>
    </message>
    <message>
        <source>=== SUMMARY ===</source>
        <translation>=== ИТОГИ ===</translation>
    </message>
    <message>
        <source>Would be freed: %1 (dry run: nothing was deleted)</source>
        <translation>Освободилось бы: %1 (пробный запуск: ничего не удалено)</translation>
    </message>
    <message>
        <source>✅ Cleanup Operation Complete!</source>
        <translation>✅ Очистка завершена!</translation>
    </message>
    <message>
        <source>Reclaimed %1 of disk space; %2 moved to the Recycle Bin.</source>
        <translation>Освобождено %1 на диске; %2 перемещено в корзину.</translation>
    </message>
    <message>
        <source>Successfully reclaimed %1 of disk space!</source>
        <translation>Успешно освобождено %1 на диске!</translation>
    </message>
    <message>
        <source>Total Space Reclaimed: %1</source>
        <translation>Всего освобождено места: %1</translation>
    </message>
    <message>
        <source>Moved to the Recycle Bin: %1 (not freed until it is emptied)</source>
        <translation>Перемещено в корзину: %1 (место освободится после её очистки)</translation>
    </message>
    <message>
        <source>Skipped/Locked items: %1</source>
        <translation>Пропущено/заблокировано: %1</translation>
    </message>
    <message>
        <source>[NOT RECYCLED] %1</source>
        <translation>[НЕ В КОРЗИНЕ] %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>ConfirmEntry</name>
    <message>
        <source>Path: %1</source>
        <translation>Путь: %1</translation>
    </message>
    <message>
        <source>, check before cleaning</source>
        <translation>, проверьте перед очисткой</translation>
    </message>
</context>
<context>
    <name>ConfirmList</name>
    <message>
        <source>Targets to be cleaned</source>
        <translation>Пункты для очистки</translation>
    </message>
</context>
<context>
    <name>ConfirmModal</name>
    <message>
        <source>🧹 Confirm System Cleanup - Sorvanta Studio</source>
        <translation>🧹 Подтверждение очистки системы - Sorvanta Studio</translation>
    </message>
    <message>
        <source>Move Recommended and Caution items to the Recycle Bin</source>
        <translation>Переместить пункты «Рекомендуется» и «Осторожно» в корзину</translation>
    </message>
    <message>
        <source>I confirm and want to delete the selected items listed above.</source>
        <translation>Подтверждаю удаление выбранных выше объектов.</translation>
    </message>
    <message>
        <source>Cancel / Keep Files</source>
        <translation>Отмена / Сохранить файлы</translation>
    </message>
    <message>
        <source>⚡ Clean Files Now</source>
        <translation>⚡ Очистить сейчас</translation>
    </message>
    <message>
        <source>🧹 Confirm System Cleanup</source>
        <translation>🧹 Подтверждение очистки системы</translation>
    </message>
    <message>
        <source>Developed by @tovelbranck ↗</source>
        <translation>Разработчик: @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Ready to free up %1 of disk space</source>
        <translation>Можно освободить %1 на диске</translation>
    </message>
    <message numerus="yes">
        <source>You have selected %Ln targets for cleanup. </source>
        <comment>You have selected %Ln target for cleanup. </comment>
        <translation>
            <numerusform>Для очистки выбран %Ln пункт. </numerusform>
            <numerusform>Для очистки выбрано %Ln пункта. </numerusform>
            <numerusform>Для очистки выбрано %Ln пунктов. </numerusform>
        </translation>
    </message>
    <message>
        <source>The Safe ones will be deleted from your computer; the Recommended and Caution ones (%1) go to the Recycle Bin, where they take their space until it is emptied.</source>
        <translation>Пункты «Безопасно» будут удалены с компьютера; пункты «Рекомендуется» и «Осторожно» (%1) попадут в корзину и будут занимать место, пока она не очищена.</translation>
    </message>
    <message>
        <source>The files listed below will be safely deleted from your computer.</source>
        <translation>Перечисленные ниже файлы будут безопасно удалены с компьютера.</translation>
    </message>
    <message>
        <source> (Includes custom app leftover folders selected by you).</source>
        <translation> (Включая выбранные вами папки остатков приложений.)</translation>
    </message>
</context>
<context>
    <name>CreditButton</name>
    <message>
        <source>Opens %1 in the browser</source>
        <translation>Открывает %1 в браузере</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>%1&apos;s Chromium disk cache, recognised by the files Chromium writes for it. Made again as the app needs it.</source>
        <translation>Дисковый кэш Chromium приложения %1, распознанный по файлам, которые Chromium для него создаёт. Создаётся заново, когда нужен приложению.</translation>
    </message>
    <message>
        <source>Crash reports (memory dumps) Crashpad saved for %1.</source>
        <translation>Отчёты о сбоях (дампы памяти), сохранённые Crashpad для %1.</translation>
    </message>
    <message>
        <source>Spotify Offline Cache &amp; Data</source>
        <translation>Офлайн-кэш и данные Spotify</translation>
    </message>
    <message>
        <source>Cached songs and audio streams from Spotify.</source>
        <translation>Кэшированные песни и аудиопотоки Spotify.</translation>
    </message>
    <message>
        <source>Discord Media &amp; GPU Cache</source>
        <translation>Кэш медиа и GPU Discord</translation>
    </message>
    <message>
        <source>Discord app media cache and Electron runtime cache.</source>
        <translation>Кэш медиафайлов приложения Discord и среды Electron.</translation>
    </message>
    <message>
        <source>Slack App Cache</source>
        <translation>Кэш приложения Slack</translation>
    </message>
    <message>
        <source>Slack webview assets and image cache.</source>
        <translation>Ресурсы веб-представлений и кэш изображений Slack.</translation>
    </message>
    <message>
        <source>Thunderbird Cache</source>
        <translation>Кэш Thunderbird</translation>
    </message>
    <message>
        <source>Web content Thunderbird downloaded for messages and its pages, and the scripts it compiled to start faster. Mail stays in the profile.</source>
        <translation>Веб-содержимое, загруженное Thunderbird для писем и своих страниц, и скрипты, скомпилированные для быстрого запуска. Почта остаётся в профиле.</translation>
    </message>
    <message>
        <source>Flatpak App Caches</source>
        <translation>Кэши приложений Flatpak</translation>
    </message>
    <message>
        <source>The cache folder of each Flatpak app. Apps make their caches again; one that keeps media for offline use downloads it again.</source>
        <translation>Папка кэша каждого приложения Flatpak. Приложения создадут кэш заново; хранящие медиа для офлайн-доступа загрузят их снова.</translation>
    </message>
    <message>
        <source>Snap App Caches</source>
        <translation>Кэши приложений Snap</translation>
    </message>
    <message>
        <source>The cache folder of each snap. Apps make their caches again; one that keeps media for offline use downloads it again.</source>
        <translation>Папка кэша каждого snap-пакета. Приложения создадут кэш заново; хранящие медиа для офлайн-доступа загрузят их снова.</translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation>Кэш Google Chrome</translation>
    </message>
    <message>
        <source>Google Chrome web cache, script bytecode cache, and GPU shader cache.</source>
        <translation>Веб-кэш, кэш байт-кода скриптов и кэш шейдеров GPU Google Chrome.</translation>
    </message>
    <message>
        <source>Chromium Cache</source>
        <translation>Кэш Chromium</translation>
    </message>
    <message>
        <source>Chromium web cache, script bytecode cache, and GPU shader cache.</source>
        <translation>Веб-кэш, кэш байт-кода скриптов и кэш шейдеров GPU Chromium.</translation>
    </message>
    <message>
        <source>Microsoft Edge Cache</source>
        <translation>Кэш Microsoft Edge</translation>
    </message>
    <message>
        <source>Microsoft Edge browser HTTP cache, script cache, and shader cache.</source>
        <translation>HTTP-кэш, кэш скриптов и кэш шейдеров браузера Microsoft Edge.</translation>
    </message>
    <message>
        <source>Mozilla Firefox Cache</source>
        <translation>Кэш Mozilla Firefox</translation>
    </message>
    <message>
        <source>Mozilla Firefox offline web cache and media cache files.</source>
        <translation>Файлы офлайн-кэша веб-страниц и медиа Mozilla Firefox.</translation>
    </message>
    <message>
        <source>Mozilla Firefox Startup Cache</source>
        <translation>Кэш запуска Mozilla Firefox</translation>
    </message>
    <message>
        <source>Scripts and interface files Firefox compiled to start faster. Made again on its next start.</source>
        <translation>Скрипты и файлы интерфейса, скомпилированные Firefox для быстрого запуска. Создаются заново при следующем запуске.</translation>
    </message>
    <message>
        <source>Brave Browser Cache</source>
        <translation>Кэш браузера Brave</translation>
    </message>
    <message>
        <source>Brave privacy browser disk cache and V8 JS code cache.</source>
        <translation>Дисковый кэш и кэш кода JS V8 браузера Brave.</translation>
    </message>
    <message>
        <source>Vivaldi Browser Cache</source>
        <translation>Кэш браузера Vivaldi</translation>
    </message>
    <message>
        <source>Vivaldi web browser cache data.</source>
        <translation>Данные кэша браузера Vivaldi.</translation>
    </message>
    <message>
        <source>NPM Package Cache</source>
        <translation>Кэш пакетов NPM</translation>
    </message>
    <message>
        <source>Downloaded NPM packages and tarballs. Automatically re-downloaded when npm install runs.</source>
        <translation>Загруженные пакеты и архивы NPM. Автоматически загружаются снова при npm install.</translation>
    </message>
    <message>
        <source>Yarn Cache</source>
        <translation>Кэш Yarn</translation>
    </message>
    <message>
        <source>Yarn package manager cached tarballs and metadata.</source>
        <translation>Кэшированные архивы и метаданные менеджера пакетов Yarn.</translation>
    </message>
    <message>
        <source>PNPM Cache Store</source>
        <translation>Хранилище кэша PNPM</translation>
    </message>
    <message>
        <source>PNPM global package content addressable store.</source>
        <translation>Глобальное контентно-адресуемое хранилище пакетов PNPM.</translation>
    </message>
    <message>
        <source>Python Pip Wheel Cache</source>
        <translation>Кэш wheel-пакетов Python Pip</translation>
    </message>
    <message>
        <source>Cached Python wheels and PyPI HTTP download cache.</source>
        <translation>Кэшированные wheel-пакеты Python и кэш HTTP-загрузок PyPI.</translation>
    </message>
    <message>
        <source>Poetry &amp; UV Cache</source>
        <translation>Кэш Poetry и UV</translation>
    </message>
    <message>
        <source>Poetry virtual environment artifact cache and UV fast-pip package cache.</source>
        <translation>Кэш артефактов виртуальных окружений Poetry и кэш пакетов UV.</translation>
    </message>
    <message>
        <source>Gradle Build &amp; Dependency Cache</source>
        <translation>Кэш сборки и зависимостей Gradle</translation>
    </message>
    <message>
        <source>Downloaded Gradle JARs, transformed classes, and daemon build logs.</source>
        <translation>Загруженные JAR-файлы Gradle, преобразованные классы и журналы сборки демона.</translation>
    </message>
    <message>
        <source>Maven Local Build Cache</source>
        <translation>Локальный кэш сборки Maven</translation>
    </message>
    <message>
        <source>Maven local repository: downloaded dependencies, and the builds of your own projects that mvn install put there. Dependencies download again on the next build; your own builds must be built again.</source>
        <translation>Локальный репозиторий Maven: загруженные зависимости и сборки ваших проектов, помещённые туда mvn install. Зависимости загрузятся при следующей сборке; ваши проекты придётся собрать заново.</translation>
    </message>
    <message>
        <source>Rust Cargo Registry Cache</source>
        <translation>Кэш реестра Rust Cargo</translation>
    </message>
    <message>
        <source>Rust cargo downloaded crate source archives and git index databases.</source>
        <translation>Загруженные cargo архивы исходников crate-пакетов и базы индекса git.</translation>
    </message>
    <message>
        <source>Go Build Cache</source>
        <translation>Кэш сборки Go</translation>
    </message>
    <message>
        <source>Compiled Go object files, packages, and module download archives.</source>
        <translation>Скомпилированные объектные файлы Go, пакеты и загруженные архивы модулей.</translation>
    </message>
    <message>
        <source>VS Code Caches</source>
        <translation>Кэши VS Code</translation>
    </message>
    <message>
        <source>VS Code web cache, compiled code of past versions, and downloaded extension packages.</source>
        <translation>Веб-кэш VS Code, скомпилированный код прошлых версий и загруженные пакеты расширений.</translation>
    </message>
    <message>
        <source>JetBrains System Caches</source>
        <translation>Системные кэши JetBrains</translation>
    </message>
    <message>
        <source>Indexes, logs and temporary files of each IntelliJ, PyCharm and other JetBrains IDE version. Projects are indexed again when next opened.</source>
        <translation>Индексы, журналы и временные файлы каждой версии IntelliJ, PyCharm и других IDE JetBrains. Проекты будут проиндексированы заново при следующем открытии.</translation>
    </message>
    <message>
        <source>File system caches of each IntelliJ, PyCharm and other JetBrains IDE version. They hold the file contents of the IDE&apos;s Local History too, which is lost with them.</source>
        <translation>Кэши файловой системы каждой версии IntelliJ, PyCharm и других IDE JetBrains. В них также хранится содержимое Local History IDE, которое будет утеряно вместе с ними.</translation>
    </message>
    <message>
        <source>NuGet Global Packages</source>
        <translation>Глобальные пакеты NuGet</translation>
    </message>
    <message>
        <source>Extracted NuGet packages used by .NET builds. Restored again by the next dotnet restore.</source>
        <translation>Распакованные пакеты NuGet, используемые сборками .NET. Восстанавливаются при следующем dotnet restore.</translation>
    </message>
    <message>
        <source>NuGet HTTP Cache</source>
        <translation>HTTP-кэш NuGet</translation>
    </message>
    <message>
        <source>Downloaded NuGet package files and feed responses.</source>
        <translation>Загруженные файлы пакетов NuGet и ответы источников.</translation>
    </message>
    <message>
        <source>Bun Install Cache</source>
        <translation>Кэш установки Bun</translation>
    </message>
    <message>
        <source>Packages downloaded by bun install. Bun hard-links them into projects, so the size shown counts files that projects may share; deleting the cache frees only what no project links to.</source>
        <translation>Пакеты, загруженные bun install. Bun создаёт на них жёсткие ссылки в проектах, поэтому показанный размер учитывает файлы, общие с проектами; удаление кэша освобождает только то, на что не ссылается ни один проект.</translation>
    </message>
    <message>
        <source>Deno Module Cache</source>
        <translation>Кэш модулей Deno</translation>
    </message>
    <message>
        <source>Remote modules, npm packages and compiled code cached by Deno.</source>
        <translation>Удалённые модули, пакеты npm и скомпилированный код в кэше Deno.</translation>
    </message>
    <message>
        <source>Test Automation Browsers</source>
        <translation>Браузеры для автоматизации тестов</translation>
    </message>
    <message>
        <source>Browser builds downloaded by Playwright and Puppeteer. Downloaded again on the next install.</source>
        <translation>Сборки браузеров, загруженные Playwright и Puppeteer. Загружаются снова при следующей установке.</translation>
    </message>
    <message>
        <source>Cypress Binary Cache</source>
        <translation>Кэш исполняемых файлов Cypress</translation>
    </message>
    <message>
        <source>Cypress test runner binaries for every installed version.</source>
        <translation>Исполняемые файлы средства тестирования Cypress для каждой установленной версии.</translation>
    </message>
    <message>
        <source>Electron Download Cache</source>
        <translation>Кэш загрузок Electron</translation>
    </message>
    <message>
        <source>Electron release archives downloaded for builds and installs.</source>
        <translation>Архивы выпусков Electron, загруженные для сборок и установок.</translation>
    </message>
    <message>
        <source>node-gyp Headers Cache</source>
        <translation>Кэш заголовков node-gyp</translation>
    </message>
    <message>
        <source>Node.js headers downloaded to build native addons.</source>
        <translation>Заголовки Node.js, загруженные для сборки нативных модулей.</translation>
    </message>
    <message>
        <source>ccache Compiler Cache</source>
        <translation>Кэш компилятора ccache</translation>
    </message>
    <message>
        <source>Cached C and C++ compiler outputs. Builds run slower until it fills again.</source>
        <translation>Кэшированные результаты компиляторов C и C++. Сборки будут медленнее, пока кэш не заполнится снова.</translation>
    </message>
    <message>
        <source>Composer Cache</source>
        <translation>Кэш Composer</translation>
    </message>
    <message>
        <source>PHP packages and metadata downloaded by Composer.</source>
        <translation>Пакеты PHP и метаданные, загруженные Composer.</translation>
    </message>
    <message>
        <source>Thumbnail Cache</source>
        <translation>Кэш эскизов</translation>
    </message>
    <message>
        <source>Cached previews of images and documents made by file managers. Made again when needed.</source>
        <translation>Кэшированные эскизы изображений и документов, созданные файловыми менеджерами. Создаются заново при необходимости.</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <translation>Кэш шрифтов</translation>
    </message>
    <message>
        <source>Lists of the fonts in your font folders that fontconfig keeps so programs start faster. Made again when a program next looks for fonts.</source>
        <translation>Списки шрифтов из ваших папок шрифтов, которые fontconfig хранит для быстрого запуска программ. Создаются заново, когда программа снова ищет шрифты.</translation>
    </message>
    <message>
        <source>Colour Conversion Cache</source>
        <translation>Кэш преобразования цветов</translation>
    </message>
    <message>
        <source>The fastest pixel format conversions babl measured for GIMP and GEGL. Measured again when needed.</source>
        <translation>Самые быстрые преобразования форматов пикселей, измеренные babl для GIMP и GEGL. Измеряются заново при необходимости.</translation>
    </message>
    <message>
        <source>dconf Change Flag</source>
        <translation>Флаг изменений dconf</translation>
    </message>
    <message>
        <source>The file dconf marks when settings change, kept in the cache folder when there is no runtime folder. Your settings are kept elsewhere and stay.</source>
        <translation>Файл, который dconf отмечает при изменении настроек; хранится в папке кэша, если нет папки runtime. Сами настройки хранятся в другом месте и сохранятся.</translation>
    </message>
    <message>
        <source>Files and folders you moved to the Trash, waiting to be permanently deleted.</source>
        <translation>Файлы и папки, перемещённые в корзину и ожидающие окончательного удаления.</translation>
    </message>
    <message>
        <source>APT Package Downloads</source>
        <translation>Загруженные пакеты APT</translation>
    </message>
    <message>
        <source>Package files downloaded by apt for installs and upgrades already done.</source>
        <translation>Файлы пакетов, загруженные apt для уже выполненных установок и обновлений.</translation>
    </message>
    <message>
        <source>systemd Core Dumps</source>
        <translation>Дампы ядра systemd</translation>
    </message>
    <message>
        <source>Memory images of crashed programs kept by systemd-coredump for debugging.</source>
        <translation>Образы памяти аварийно завершившихся программ, сохранённые systemd-coredump для отладки.</translation>
    </message>
    <message>
        <source>NVIDIA OpenGL &amp; Vulkan Cache</source>
        <translation>Кэш NVIDIA OpenGL и Vulkan</translation>
    </message>
    <message>
        <source>Compiled OpenGL, Vulkan, and CUDA compute shader cache.</source>
        <translation>Кэш скомпилированных шейдеров OpenGL, Vulkan и вычислений CUDA.</translation>
    </message>
    <message>
        <source>Mesa Shader Cache</source>
        <translation>Кэш шейдеров Mesa</translation>
    </message>
    <message>
        <source>Compiled OpenGL and Vulkan shaders of the Mesa drivers (AMD, Intel and others). Games recompile them on their next start.</source>
        <translation>Скомпилированные шейдеры OpenGL и Vulkan драйверов Mesa (AMD, Intel и другие). Игры перекомпилируют их при следующем запуске.</translation>
    </message>
    <message>
        <source>Steam Shader Pre-Caching</source>
        <translation>Предварительное кэширование шейдеров Steam</translation>
    </message>
    <message>
        <source>Shaders Steam compiled or downloaded for each game. Games recompile them on their next start.</source>
        <translation>Шейдеры, скомпилированные или загруженные Steam для каждой игры. Игры перекомпилируют их при следующем запуске.</translation>
    </message>
    <message>
        <source>Opera Browser Cache</source>
        <translation>Кэш браузера Opera</translation>
    </message>
    <message>
        <source>Opera web browser cache and asset storage.</source>
        <translation>Кэш и хранилище ресурсов браузера Opera.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Google Chrome profile. Chrome fills them again as pages are visited.</source>
        <translation>Веб-кэш, кэш скриптов и шейдеров GPU каждого профиля Google Chrome. Chrome заполнит их снова при посещении страниц.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Google Chrome profiles. Rebuilt or downloaded again as Chrome needs them.</source>
        <translation>Кэши шейдеров GPU и загруженные обновления компонентов, общие для всех профилей Google Chrome. Создаются или загружаются снова по мере надобности.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Microsoft Edge profile. Edge fills them again as pages are visited.</source>
        <translation>Веб-кэш, кэш скриптов и шейдеров GPU каждого профиля Microsoft Edge. Edge заполнит их снова при посещении страниц.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Microsoft Edge profiles. Rebuilt or downloaded again as Edge needs them.</source>
        <translation>Кэши шейдеров GPU и загруженные обновления компонентов, общие для всех профилей Microsoft Edge. Создаются или загружаются снова по мере надобности.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Brave profile. Brave fills them again as pages are visited.</source>
        <translation>Веб-кэш, кэш скриптов и шейдеров GPU каждого профиля Brave. Brave заполнит их снова при посещении страниц.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Brave profiles. Rebuilt or downloaded again as Brave needs them.</source>
        <translation>Кэши шейдеров GPU и загруженные обновления компонентов, общие для всех профилей Brave. Создаются или загружаются снова по мере надобности.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Vivaldi profile. Vivaldi fills them again as pages are visited.</source>
        <translation>Веб-кэш, кэш скриптов и шейдеров GPU каждого профиля Vivaldi. Vivaldi заполнит их снова при посещении страниц.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Vivaldi profiles. Rebuilt or downloaded again as Vivaldi needs them.</source>
        <translation>Кэши шейдеров GPU и загруженные обновления компонентов, общие для всех профилей Vivaldi. Создаются или загружаются снова по мере надобности.</translation>
    </message>
    <message>
        <source>VS Code Workspace Storage &amp; Cache</source>
        <translation>Хранилище рабочих областей и кэш VS Code</translation>
    </message>
    <message>
        <source>What VS Code and its extensions keep for each folder or workspace opened: open editors, layout, extension data and chat sessions. Every workspace starts afresh without it.</source>
        <translation>То, что VS Code и его расширения хранят для каждой открытой папки или рабочей области: открытые редакторы, макет, данные расширений и сеансы чата. Без этого каждая рабочая область начинается с нуля.</translation>
    </message>
    <message>
        <source>VS Code web cache, compiled code of past versions, and extension caches. Made again as VS Code needs them.</source>
        <translation>Веб-кэш VS Code, скомпилированный код прошлых версий и кэши расширений. Создаются заново по мере надобности.</translation>
    </message>
    <message>
        <source>Indexes, logs and temporary files of each IntelliJ, PyCharm and Android Studio version. Projects are indexed again when next opened.</source>
        <translation>Индексы, журналы и временные файлы каждой версии IntelliJ, PyCharm и Android Studio. Проекты будут проиндексированы заново при следующем открытии.</translation>
    </message>
    <message>
        <source>File system caches of each IntelliJ, PyCharm and Android Studio version. They hold the file contents of the IDE&apos;s Local History too, which is lost with them.</source>
        <translation>Кэши файловой системы каждой версии IntelliJ, PyCharm и Android Studio. В них также хранится содержимое Local History IDE, которое будет утеряно вместе с ними.</translation>
    </message>
    <message>
        <source>NuGet HTTP &amp; Plugin Cache</source>
        <translation>HTTP-кэш и кэш плагинов NuGet</translation>
    </message>
    <message>
        <source>Downloaded NuGet package files and plugin query results. Downloaded again when a restore needs them.</source>
        <translation>Загруженные файлы пакетов NuGet и результаты запросов плагинов. Загружаются снова, когда они нужны для восстановления.</translation>
    </message>
    <message>
        <source>Every NuGet package restored on this machine, unpacked. Each .NET project downloads its packages again on its next restore.</source>
        <translation>Все пакеты NuGet, восстановленные на этом компьютере, в распакованном виде. Каждый проект .NET загрузит свои пакеты снова при следующем восстановлении.</translation>
    </message>
    <message>
        <source>Packages downloaded by bun install. Downloaded again when bun install next runs.</source>
        <translation>Пакеты, загруженные bun install. Загружаются снова при следующем запуске bun install.</translation>
    </message>
    <message>
        <source>Remote modules, npm packages and compiled code cached by Deno. Downloaded and compiled again on the next run.</source>
        <translation>Удалённые модули, пакеты npm и скомпилированный код в кэше Deno. Загружаются и компилируются снова при следующем запуске.</translation>
    </message>
    <message>
        <source>Composer Package Cache</source>
        <translation>Кэш пакетов Composer</translation>
    </message>
    <message>
        <source>PHP package archives and repository metadata cached by Composer. Downloaded again on the next install.</source>
        <translation>Архивы пакетов PHP и метаданные репозиториев в кэше Composer. Загружаются снова при следующей установке.</translation>
    </message>
    <message>
        <source>Node.js headers and libraries downloaded to build native addons. Downloaded again at the next native build.</source>
        <translation>Заголовки и библиотеки Node.js, загруженные для сборки нативных модулей. Загружаются снова при следующей нативной сборке.</translation>
    </message>
    <message>
        <source>Electron release archives downloaded by npm installs. Downloaded again when needed.</source>
        <translation>Архивы выпусков Electron, загруженные при npm install. Загружаются снова при необходимости.</translation>
    </message>
    <message>
        <source>Playwright Test Browsers</source>
        <translation>Тестовые браузеры Playwright</translation>
    </message>
    <message>
        <source>Browser builds downloaded by playwright install. Tests cannot start until they are installed again.</source>
        <translation>Сборки браузеров, загруженные playwright install. Тесты не запустятся, пока их не установят снова.</translation>
    </message>
    <message>
        <source>Puppeteer Test Browsers</source>
        <translation>Тестовые браузеры Puppeteer</translation>
    </message>
    <message>
        <source>Chrome and Firefox builds downloaded for Puppeteer. Scripts cannot start them until they are installed again.</source>
        <translation>Сборки Chrome и Firefox, загруженные для Puppeteer. Скрипты не смогут их запустить, пока их не установят снова.</translation>
    </message>
    <message>
        <source>Cypress app versions downloaded for test projects. Each project needs cypress install before its next run.</source>
        <translation>Версии приложения Cypress, загруженные для тестовых проектов. Перед следующим запуском каждому проекту нужен cypress install.</translation>
    </message>
    <message>
        <source>Gradle Wrapper Distributions</source>
        <translation>Дистрибутивы Gradle Wrapper</translation>
    </message>
    <message>
        <source>Whole Gradle versions downloaded by gradlew. Each project downloads its version again on its next build.</source>
        <translation>Полные версии Gradle, загруженные gradlew. Каждый проект загрузит свою версию при следующей сборке.</translation>
    </message>
    <message>
        <source>NVIDIA DirectX Shader Cache</source>
        <translation>Кэш шейдеров NVIDIA DirectX</translation>
    </message>
    <message>
        <source>Compiled DirectX shader cache for NVIDIA GeForce GPUs. Automatically re-compiled by games as needed.</source>
        <translation>Кэш скомпилированных шейдеров DirectX для видеокарт NVIDIA GeForce. Игры автоматически перекомпилируют их при необходимости.</translation>
    </message>
    <message>
        <source>AMD Radeon Shader Cache</source>
        <translation>Кэш шейдеров AMD Radeon</translation>
    </message>
    <message>
        <source>Compiled DirectX, OpenGL, and Vulkan shader pipeline caches for AMD Radeon graphics.</source>
        <translation>Кэши скомпилированных конвейеров шейдеров DirectX, OpenGL и Vulkan для графики AMD Radeon.</translation>
    </message>
    <message>
        <source>DirectX D3D Shader Cache</source>
        <translation>Кэш шейдеров DirectX D3D</translation>
    </message>
    <message>
        <source>Universal Windows DirectX 11/12 graphics pipeline compiled shader cache.</source>
        <translation>Кэш скомпилированных шейдеров графического конвейера DirectX 11/12 Windows.</translation>
    </message>
    <message>
        <source>Intel Arc &amp; HD Graphics Shader Cache</source>
        <translation>Кэш шейдеров Intel Arc и HD Graphics</translation>
    </message>
    <message>
        <source>Compiled shader cache for Intel Arc and Iris Xe graphics processors.</source>
        <translation>Кэш скомпилированных шейдеров для графических процессоров Intel Arc и Iris Xe.</translation>
    </message>
    <message>
        <source>User Temporary Files</source>
        <translation>Временные файлы пользователя</translation>
    </message>
    <message>
        <source>Temporary files created by running applications. Safe to remove.</source>
        <translation>Временные файлы, созданные работающими приложениями. Можно безопасно удалить.</translation>
    </message>
    <message>
        <source>Windows System Temp</source>
        <translation>Временные файлы Windows</translation>
    </message>
    <message>
        <source>System-level temporary files created by Windows OS services.</source>
        <translation>Системные временные файлы, созданные службами Windows.</translation>
    </message>
    <message>
        <source>Windows Crash Dumps &amp; WER</source>
        <translation>Аварийные дампы Windows и WER</translation>
    </message>
    <message>
        <source>Memory dump files (.dmp) and error reporting diagnostics generated during app crashes.</source>
        <translation>Файлы дампов памяти (.dmp) и диагностика отчётов об ошибках, созданные при сбоях приложений.</translation>
    </message>
    <message>
        <source>Windows Update Download Cache</source>
        <translation>Кэш загрузок Центра обновления Windows</translation>
    </message>
    <message>
        <source>Downloaded installation packages for Windows Updates already installed.</source>
        <translation>Загруженные установочные пакеты уже установленных обновлений Windows.</translation>
    </message>
    <message>
        <source>Windows Prefetch Cache</source>
        <translation>Кэш Prefetch Windows</translation>
    </message>
    <message>
        <source>Prefetch data used to speed up application launch times. Cleaning can free space but apps may launch slightly slower initially.</source>
        <translation>Данные Prefetch для ускорения запуска приложений. Очистка освобождает место, но поначалу приложения могут запускаться немного медленнее.</translation>
    </message>
    <message>
        <source>Windows System Logs &amp; Setup Diagnostics</source>
        <translation>Системные журналы и диагностика установки Windows</translation>
    </message>
    <message>
        <source>Diagnostic logs and installation history reports.</source>
        <translation>Диагностические журналы и отчёты журнала установки.</translation>
    </message>
    <message>
        <source>Windows Thumbnail &amp; Icon Cache</source>
        <translation>Кэш эскизов и значков Windows</translation>
    </message>
    <message>
        <source>Cached image and document thumbnail database files (thumbcache_*.db).</source>
        <translation>Файлы базы эскизов изображений и документов (thumbcache_*.db).</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Корзина</translation>
    </message>
    <message>
        <source>Deleted files stored in the Windows Recycle Bin waiting to be permanently purged.</source>
        <translation>Удалённые файлы в корзине Windows, ожидающие окончательного удаления.</translation>
    </message>
    <message>
        <source>Scanning Cleaning Rules...</source>
        <translation>Сканирование правил очистки...</translation>
    </message>
    <message>
        <source>Scanning Developer &amp; Build Caches...</source>
        <translation>Сканирование кэшей разработчика и сборки...</translation>
    </message>
    <message>
        <source>Scanning System Junk &amp; Prefetch...</source>
        <translation>Сканирование системного мусора и Prefetch...</translation>
    </message>
    <message>
        <source>Scanning Web Browser Caches...</source>
        <translation>Сканирование кэшей браузеров...</translation>
    </message>
    <message>
        <source>Scanning Application Leftovers...</source>
        <translation>Сканирование остатков приложений...</translation>
    </message>
    <message>
        <source>Scanning GPU Shader Caches...</source>
        <translation>Сканирование кэшей шейдеров GPU...</translation>
    </message>
    <message>
        <source>Scanning Suspicious Temp Executables...</source>
        <translation>Сканирование подозрительных исполняемых файлов в Temp...</translation>
    </message>
    <message>
        <source>Microsoft Teams Cache</source>
        <translation>Кэш Microsoft Teams</translation>
    </message>
    <message>
        <source>Microsoft Teams call logs, avatar cache, and temporary data.</source>
        <translation>Журналы звонков, кэш аватаров и временные данные Microsoft Teams.</translation>
    </message>
    <message>
        <source>Zoom Meeting Logs &amp; Temp</source>
        <translation>Журналы и временные файлы Zoom</translation>
    </message>
    <message>
        <source>Zoom video conferencing log files.</source>
        <translation>Файлы журналов видеоконференций Zoom.</translation>
    </message>
    <message>
        <source>Temp Binary/Script: %1</source>
        <translation>Исполняемый файл/скрипт в Temp: %1</translation>
    </message>
    <message>
        <source>Standalone executable or script file (%1) dropped in Temporary directory. Usually leftover installer binaries or unwanted dropped scripts.</source>
        <translation>Отдельный исполняемый файл или скрипт (%1), оставленный во временной папке. Обычно это остатки установщиков или ненужные скрипты.</translation>
    </message>
    <message>
        <source>Temp Dropped Executable Folder: %1</source>
        <translation>Папка с исполняемыми файлами в Temp: %1</translation>
    </message>
    <message>
        <source>Temporary folder containing executable binaries (%1+ files). Safe to purge.</source>
        <translation>Временная папка с исполняемыми файлами (%1+ файлов). Можно безопасно удалить.</translation>
    </message>
    <message>
        <source>Orphaned AppData: %1</source>
        <translation>Потерянная папка AppData: %1</translation>
    </message>
    <message>
        <source>Orphaned AppData directory from uninstalled application &apos;%1&apos;. No matching installed app found in Windows Registry. It holds only caches, logs and temporary files, none changed for %2 days, and no installed program names it.</source>
        <translation>Потерянная папка AppData удалённого приложения «%1». В реестре Windows не найдено соответствующего установленного приложения. В ней только кэши, журналы и временные файлы, не изменявшиеся %2 дн., и ни одна установленная программа на неё не ссылается.</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Безопасно</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Рекомендуется</translation>
    </message>
    <message>
        <source>Caution</source>
        <translation>Осторожно</translation>
    </message>
    <message>
        <source>Developer Caches</source>
        <translation>Кэши разработчика</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>Системный мусор</translation>
    </message>
    <message>
        <source>Browser Caches</source>
        <translation>Кэши браузеров</translation>
    </message>
    <message>
        <source>App Leftovers &amp; Logs</source>
        <translation>Остатки и журналы приложений</translation>
    </message>
    <message>
        <source>Suspicious Temp Executables</source>
        <translation>Подозрительные исполняемые файлы в Temp</translation>
    </message>
    <message>
        <source>Custom Targets</source>
        <translation>Пользовательские пункты</translation>
    </message>
    <message>
        <source>Initializing system detectors...</source>
        <translation>Инициализация системных детекторов...</translation>
    </message>
    <message>
        <source>Scan completed!</source>
        <translation>Сканирование завершено!</translation>
    </message>
    <message>
        <source>Failed to clean &apos;%1&apos;: %2</source>
        <translation>Не удалось очистить «%1»: %2</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 объект</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 шт.</translation>
    </message>
    <message>
        <source>Kept %1: %2</source>
        <translation>Оставлено %1: %2</translation>
    </message>
    <message>
        <source>Kept in use: %1</source>
        <translation>Оставлено (используется): %1</translation>
    </message>
    <message>
        <source>Kept %1 in use: %2</source>
        <translation>Оставлено %1 (используются): %2</translation>
    </message>
    <message>
        <source>Kept %1 %2: %3</source>
        <translation>Оставлено %1 %2: %3</translation>
    </message>
    <message>
        <source>Locked file in use: %1</source>
        <translation>Заблокированный файл используется: %1</translation>
    </message>
    <message>
        <source>%1 is too large for the Recycle Bin; left in place.</source>
        <translation>%1: слишком велико для корзины; оставлено на месте.</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin; left it in place: %2.</source>
        <translation>Не удалось переместить %1 в корзину; оставлено на месте: %2.</translation>
    </message>
    <message>
        <source>Could not move %1 of %2 to the Recycle Bin; left it in place: %3.</source>
        <translation>Не удалось переместить %1 из %2 в корзину; оставлено на месте: %3.</translation>
    </message>
    <message>
        <source>Could not move %1 of %2 to the Recycle Bin; left them in place: %3.</source>
        <translation>Не удалось переместить %1 из %2 в корзину; оставлены на месте: %3.</translation>
    </message>
    <message>
        <source>%1 of %2 is too large for the Recycle Bin; left in place.</source>
        <translation>%1 из %2: слишком велико для корзины; оставлено на месте.</translation>
    </message>
    <message>
        <source>%1 of %2 are too large for the Recycle Bin; left in place.</source>
        <translation>%1 из %2: слишком велики для корзины; оставлены на месте.</translation>
    </message>
    <message>
        <source>Rule &apos;%1&apos; %2; left out.</source>
        <translation>Правило «%1» %2; пропущено.</translation>
    </message>
    <message>
        <source>Kept %1 item %2</source>
        <translation>Оставлен %1 объект: %2</translation>
    </message>
    <message>
        <source>Kept %1 items %2</source>
        <translation>Оставлено %1 шт.: %2</translation>
    </message>
    <message>
        <source>TEMP points at %1, which is not a temporary folder; skipped</source>
        <translation>TEMP указывает на %1, а это не временная папка; пропущено</translation>
    </message>
    <message>
        <source>%1 points at %2, which is not an application-data folder; its leftovers are not searched</source>
        <translation>%1 указывает на %2, а это не папка данных приложений; остатки не ищутся</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Корзина</translation>
    </message>
    <message>
        <source>Drive C</source>
        <translation>Диск C</translation>
    </message>
    <message>
        <source>%1: when it last changed is unknown; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>%1: неизвестно, когда проект менялся последний раз; следующая сборка создаст это заново, что займёт время. Папка %3 в %4: в ней может быть то, чего нет ни в одном файле блокировки (пакет, установленный вручную), и это будет потеряно.</translation>
    </message>
    <message>
        <source>%1: not touched for %2 days. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>%1: не изменялся %2 дн. Папка %3 в %4: в ней может быть то, чего нет ни в одном файле блокировки (пакет, установленный вручную), и это будет потеряно.</translation>
    </message>
    <message>
        <source>in use: changed today; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>используется: изменён сегодня; следующая сборка создаст это заново, что займёт время. Папка %3 в %4: в ней может быть то, чего нет ни в одном файле блокировки (пакет, установленный вручную), и это будет потеряно.</translation>
    </message>
    <message>
        <source>in use: changed 1 day ago; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>используется: изменён 1 день назад; следующая сборка создаст это заново, что займёт время. Папка %3 в %4: в ней может быть то, чего нет ни в одном файле блокировки (пакет, установленный вручную), и это будет потеряно.</translation>
    </message>
    <message>
        <source>in use: changed %2 days ago; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>используется: изменён %2 дн. назад; следующая сборка создаст это заново, что займёт время. Папка %3 в %4: в ней может быть то, чего нет ни в одном файле блокировки (пакет, установленный вручную), и это будет потеряно.</translation>
    </message>
    <message>
        <source>%1: when it last changed is unknown; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>%1: неизвестно, когда проект менялся последний раз; следующая сборка создаст это заново, что займёт время. Результаты сборки %3 в %4, создаются заново инструментами проекта.</translation>
    </message>
    <message>
        <source>%1: not touched for %2 days. %3 build output of %4, made again by its tools.</source>
        <translation>%1: не изменялся %2 дн. Результаты сборки %3 в %4, создаются заново инструментами проекта.</translation>
    </message>
    <message>
        <source>in use: changed today; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>используется: изменён сегодня; следующая сборка создаст это заново, что займёт время. Результаты сборки %3 в %4, создаются заново инструментами проекта.</translation>
    </message>
    <message>
        <source>in use: changed 1 day ago; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>используется: изменён 1 день назад; следующая сборка создаст это заново, что займёт время. Результаты сборки %3 в %4, создаются заново инструментами проекта.</translation>
    </message>
    <message>
        <source>in use: changed %2 days ago; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>используется: изменён %2 дн. назад; следующая сборка создаст это заново, что займёт время. Результаты сборки %3 в %4, создаются заново инструментами проекта.</translation>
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
        <translation> АДМИНИСТРАТОР </translation>
    </message>
    <message>
        <source> USER MODE </source>
        <translation> РЕЖИМ ПОЛЬЗОВАТЕЛЯ </translation>
    </message>
    <message>
        <source>by @tovelbranck ↗</source>
        <translation>разработчик: @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Master System &amp; Developer Build Cache Reclaimer</source>
        <translation>Очистка системы и кэшей сборки</translation>
    </message>
    <message>
        <source>🔍 Scan System</source>
        <translation>🔍 Сканировать систему</translation>
    </message>
    <message>
        <source>🧪 Dry Run</source>
        <translation>🧪 Пробный запуск</translation>
    </message>
    <message>
        <source>🧹 Clean Selected</source>
        <translation>🧹 Очистить выбранное</translation>
    </message>
    <message>
        <source>%1: %2 free of %3 (%4% used)</source>
        <translation>%1: свободно %2 из %3 (занято %4%)</translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message>
        <source>B</source>
        <translation>Б</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>ТБ</translation>
    </message>
</context>
<context>
    <name>SorvantaApp</name>
    <message>
        <source>🔍 Scan System</source>
        <translation>🔍 Сканировать систему</translation>
    </message>
    <message>
        <source>%1 currently used (%2%)</source>
        <translation>Используется %1 (%2%)</translation>
    </message>
    <message>
        <source>Sorvanta Studio v2.0 - Performance &amp; Gaming Suite</source>
        <translation>Sorvanta Studio v2.0 - Производительность и игры</translation>
    </message>
    <message>
        <source>Total Scanned Junk</source>
        <translation>Всего найдено мусора</translation>
    </message>
    <message numerus="yes">
        <source>%Ln total targets found</source>
        <comment>%Ln total target found</comment>
        <translation>
            <numerusform>Всего найден %Ln пункт</numerusform>
            <numerusform>Всего найдено %Ln пункта</numerusform>
            <numerusform>Всего найдено %Ln пунктов</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected for Cleanup</source>
        <translation>Выбрано для очистки</translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets selected</source>
        <comment>%Ln target selected</comment>
        <translation>
            <numerusform>Выбран %Ln пункт</numerusform>
            <numerusform>Выбрано %Ln пункта</numerusform>
            <numerusform>Выбрано %Ln пунктов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: Free Space</source>
        <translation>%1: свободное место</translation>
    </message>
    <message>
        <source>🧹 Junk &amp; Cache Cleaner</source>
        <translation>🧹 Очистка мусора и кэша</translation>
    </message>
    <message>
        <source>🚀 Game &amp; RAM Booster</source>
        <translation>🚀 Ускорение игр и ОЗУ</translation>
    </message>
    <message>
        <source>⏳ Scanning...</source>
        <translation>⏳ Сканирование...</translation>
    </message>
    <message numerus="yes">
        <source>%Ln total targets found in %1s</source>
        <comment>%Ln total target found in %1s</comment>
        <translation>
            <numerusform>Всего найден %Ln пункт за %1 с</numerusform>
            <numerusform>Всего найдено %Ln пункта за %1 с</numerusform>
            <numerusform>Всего найдено %Ln пунктов за %1 с</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets selected for purge</source>
        <comment>%Ln target selected for purge</comment>
        <translation>
            <numerusform>Для удаления выбран %Ln пункт</numerusform>
            <numerusform>Для удаления выбрано %Ln пункта</numerusform>
            <numerusform>Для удаления выбрано %Ln пунктов</numerusform>
        </translation>
    </message>
    <message>
        <source>No Targets Selected</source>
        <translation>Ничего не выбрано</translation>
    </message>
    <message>
        <source>Please check at least one item or category to clean.</source>
        <translation>Отметьте хотя бы один объект или категорию для очистки.</translation>
    </message>
    <message>
        <source>🧪 Dry-Run Simulation</source>
        <translation>🧪 Пробный запуск очистки</translation>
    </message>
    <message>
        <source>🧹 System Cache Cleanup</source>
        <translation>🧹 Очистка системного кэша</translation>
    </message>
</context>
<context>
    <name>SpaceMap</name>
    <message>
        <source>Documents</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Archives and disk images</source>
        <translation>Архивы и образы дисков</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Safe junk: %1</source>
        <translation>Безопасный мусор: %1</translation>
    </message>
    <message>
        <source>Recommended: %1</source>
        <translation>Рекомендуется: %1</translation>
    </message>
    <message>
        <source>Caution: %1</source>
        <translation>Осторожно: %1</translation>
    </message>
    <message>
        <source>%1, %2% of the folder above</source>
        <translation>%1, %2% родительской папки</translation>
    </message>
    <message>
        <source>Last changed %1</source>
        <translation>Последнее изменение: %1</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message numerus="yes">
        <source>Clean interrupted: reclaimed %1 of disk space; %2 of %n targets were handled, the rest left untouched.</source>
        <comment>Clean interrupted: reclaimed %1 of disk space; %2 of %n target was handled, the rest left untouched.</comment>
        <translation>
            <numerusform>Очистка прервана: освобождено %1 на диске; обработано %2 из %n пункта, остальное не тронуто.</numerusform>
            <numerusform>Очистка прервана: освобождено %1 на диске; обработано %2 из %n пунктов, остальное не тронуто.</numerusform>
            <numerusform>Очистка прервана: освобождено %1 на диске; обработано %2 из %n пунктов, остальное не тронуто.</numerusform>
        </translation>
    </message>
    <message>
        <source>✅ Clean Finished! Reclaimed %1 of disk space.</source>
        <translation>✅ Очистка завершена! Освобождено %1 на диске.</translation>
    </message>
    <message>
        <source>Not everything was cleaned: %1, %2.</source>
        <translation>Очищено не всё: %1, %2.</translation>
    </message>
    <message>
        <source>Master System &amp; Developer Cache Cleaner</source>
        <translation>Очистка системы и кэшей разработчика</translation>
    </message>
    <message>
        <source>ADMINISTRATOR</source>
        <translation>АДМИНИСТРАТОР</translation>
    </message>
    <message>
        <source>USER MODE</source>
        <translation>РЕЖИМ ПОЛЬЗОВАТЕЛЯ</translation>
    </message>
    <message>
        <source>Privilege Status: %1</source>
        <translation>Уровень прав: %1</translation>
    </message>
    <message>
        <source>Scan Analysis Complete (%1s)</source>
        <translation>Анализ завершён (%1 с)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Targets Count</source>
        <translation>Число пунктов</translation>
    </message>
    <message>
        <source>Reclaimable Size</source>
        <translation>Можно освободить</translation>
    </message>
    <message>
        <source>TOTAL RECLAIMABLE</source>
        <translation>ВСЕГО МОЖНО ОСВОБОДИТЬ</translation>
    </message>
    <message>
        <source>Only files changed more than %1 ago are offered.</source>
        <translation>Предлагаются только файлы, изменённые более %1 назад.</translation>
    </message>
    <message>
        <source>Excluded: %1.</source>
        <translation>Исключено: %1.</translation>
    </message>
    <message>
        <source>Analyzing disk caches...</source>
        <translation>Анализ кэшей на диске...</translation>
    </message>
    <message>
        <source>No junk caches found. System is clean!</source>
        <translation>Мусорных кэшей не найдено. Система чиста!</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean (Recommended and Caution ones to the Recycle Bin) %1 across %n targets?</source>
        <comment>Are you sure you want to clean (Recommended and Caution ones to the Recycle Bin) %1 across %n target?</comment>
        <translation>
            <numerusform>Действительно очистить %1 в %n пункте («Рекомендуется» и «Осторожно» — в корзину)?</numerusform>
            <numerusform>Действительно очистить %1 в %n пунктах («Рекомендуется» и «Осторожно» — в корзину)?</numerusform>
            <numerusform>Действительно очистить %1 в %n пунктах («Рекомендуется» и «Осторожно» — в корзину)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to permanently delete %1 across %n targets?</source>
        <comment>Are you sure you want to permanently delete %1 across %n target?</comment>
        <translation>
            <numerusform>Действительно окончательно удалить %1 в %n пункте?</numerusform>
            <numerusform>Действительно окончательно удалить %1 в %n пунктах?</numerusform>
            <numerusform>Действительно окончательно удалить %1 в %n пунктах?</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleanup cancelled by user.</source>
        <translation>Очистка отменена пользователем.</translation>
    </message>
    <message>
        <source>DRY-RUN SIMULATION</source>
        <translation>ПРОБНЫЙ ЗАПУСК</translation>
    </message>
    <message>
        <source>CLEANUP TO THE RECYCLE BIN</source>
        <translation>ОЧИСТКА В КОРЗИНУ</translation>
    </message>
    <message>
        <source>PERMANENT CLEANUP</source>
        <translation>ОКОНЧАТЕЛЬНАЯ ОЧИСТКА</translation>
    </message>
    <message>
        <source>Executing %1...</source>
        <translation>Выполняется: %1...</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>Очистка...</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>Обработка: %1</translation>
    </message>
    <message>
        <source>Please enter Y or N</source>
        <translation>Введите Y или N</translation>
    </message>
    <message numerus="yes">
        <source>Includes %n Caution targets (review before answering):</source>
        <comment>Includes %n Caution target (review before answering):</comment>
        <translation>
            <numerusform>Включает %n пункт «Осторожно» (проверьте перед ответом):</numerusform>
            <numerusform>Включает %n пункта «Осторожно» (проверьте перед ответом):</numerusform>
            <numerusform>Включает %n пунктов «Осторожно» (проверьте перед ответом):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left %n Caution targets alone (%1); name caution in --safety to clean them.</source>
        <comment>Left %n Caution target alone (%1); name caution in --safety to clean it.</comment>
        <translation>
            <numerusform>Пропущен %n пункт «Осторожно» (%1); укажите caution в --safety, чтобы очистить его.</numerusform>
            <numerusform>Пропущено %n пункта «Осторожно» (%1); укажите caution в --safety, чтобы очистить их.</numerusform>
            <numerusform>Пропущено %n пунктов «Осторожно» (%1); укажите caution в --safety, чтобы очистить их.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n targets (%1) to the Recycle Bin; they take their space until the bin is emptied.</source>
        <comment>Moved %n target (%1) to the Recycle Bin; it takes its space until the bin is emptied.</comment>
        <translation>
            <numerusform>%n пункт (%1) перемещён в корзину; он занимает место, пока корзина не очищена.</numerusform>
            <numerusform>%n пункта (%1) перемещено в корзину; они занимают место, пока корзина не очищена.</numerusform>
            <numerusform>%n пунктов (%1) перемещено в корзину; они занимают место, пока корзина не очищена.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n targets skipped</source>
        <comment>%n target skipped</comment>
        <translation>
            <numerusform>%n пункт пропущен</numerusform>
            <numerusform>%n пункта пропущено</numerusform>
            <numerusform>%n пунктов пропущено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <comment>%n error</comment>
        <translation>
            <numerusform>%n ошибка</numerusform>
            <numerusform>%n ошибки</numerusform>
            <numerusform>%n ошибок</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::ProjectFoldersButton</name>
    <message>
        <source>Add a folder of projects</source>
        <translation>Добавить папку с проектами</translation>
    </message>
    <message>
        <source>Project folders…</source>
        <translation>Папки проектов…</translation>
    </message>
    <message>
        <source>Adds a folder to look for projects&apos; build output in, for this session, and scans again</source>
        <translation>Добавляет папку для поиска результатов сборки проектов (на этот сеанс) и сканирует заново</translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::SorvantaApp</name>
    <message>
        <source>Space Map</source>
        <translation>Карта диска</translation>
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
        <translation>Диск</translation>
    </message>
    <message>
        <source>Pick a drive</source>
        <translation>Выберите диск</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Диски</translation>
    </message>
    <message>
        <source>Choose folder…</source>
        <translation>Выбрать папку…</translation>
    </message>
    <message>
        <source>Walk status</source>
        <translation>Состояние измерения</translation>
    </message>
    <message>
        <source>Where you are</source>
        <translation>Текущее расположение</translation>
    </message>
    <message>
        <source>Show only this kind</source>
        <translation>Показывать только этот тип</translation>
    </message>
    <message>
        <source>Kinds</source>
        <translation>Типы</translation>
    </message>
    <message>
        <source>Every kind</source>
        <translation>Все типы</translation>
    </message>
    <message>
        <source>Not changed for a year</source>
        <translation>Без изменений больше года</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>Самые большие объекты</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Доля</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Объекты</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Show in Explorer</source>
        <translation>Показать в проводнике</translation>
    </message>
    <message>
        <source>Clean…</source>
        <translation>Очистить…</translation>
    </message>
    <message>
        <source>Move to Recycle Bin…</source>
        <translation>Переместить в корзину…</translation>
    </message>
    <message>
        <source>Legend and totals by kind</source>
        <translation>Легенда и итоги по типам</translation>
    </message>
    <message>
        <source>Measuring… %1 files, %2 — %3</source>
        <translation>Измерение… файлов: %1, %2 — %3</translation>
    </message>
    <message>
        <source>%1 — %2 free of %3</source>
        <translation>%1 — свободно %2 из %3</translation>
    </message>
    <message>
        <source>Measuring %1…</source>
        <translation>Измерение: %1…</translation>
    </message>
    <message>
        <source>%1 in %2 files and %3 folders (%4 on disk)</source>
        <translation>%1: файлов %2, папок %3 (%4 на диске)</translation>
    </message>
    <message numerus="yes">
        <source>Access denied: %n folders, e.g. %1</source>
        <translation>
            <numerusform>Нет доступа: %n папка, например %1</numerusform>
            <numerusform>Нет доступа: %n папки, например %1</numerusform>
            <numerusform>Нет доступа: %n папок, например %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleaning %1…</source>
        <translation>Очистка: %1…</translation>
    </message>
    <message>
        <source>Cleaned: %1 freed</source>
        <translation>Очищено: освобождено %1</translation>
    </message>
    <message>
        <source>%1 stays: a protected folder (a drive, the profile, a known folder, the Windows or program folders) or what holds one never goes to the Recycle Bin from here.</source>
        <translation>%1 остаётся: защищённая папка (диск, профиль, известная папка, папка Windows или программ) и то, что её содержит, никогда не перемещаются отсюда в корзину.</translation>
    </message>
    <message>
        <source>Move %1 (%2) to the Recycle Bin?</source>
        <translation>Переместить %1 (%2) в корзину?</translation>
    </message>
    <message>
        <source>Moved %1 to the Recycle Bin.</source>
        <translation>Перемещено в корзину: %1.</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin; left it in place: %2</source>
        <translation>Не удалось переместить %1 в корзину; оставлено на месте: %2</translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::SpaceMapView</name>
    <message>
        <source>Space map</source>
        <translation>Карта диска</translation>
    </message>
    <message>
        <source>Tiles sized by the space each item takes; the list beside it holds the same items</source>
        <translation>Размер плитки соответствует месту, которое занимает объект; в списке рядом те же объекты</translation>
    </message>
    <message>
        <source>Pick a drive or a folder to see where its space went.</source>
        <translation>Выберите диск или папку, чтобы увидеть, на что ушло место.</translation>
    </message>
</context>
</TS>
