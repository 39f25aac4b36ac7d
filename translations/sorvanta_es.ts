<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AgeFilterBox</name>
    <message>
        <source>Any age</source>
        <translation>Cualquier antigüedad</translation>
    </message>
    <message>
        <source>Older than 1 day</source>
        <translation>Más de 1 día</translation>
    </message>
    <message>
        <source>Older than 1 week</source>
        <translation>Más de 1 semana</translation>
    </message>
    <message>
        <source>Older than 1 month</source>
        <translation>Más de 1 mes</translation>
    </message>
    <message>
        <source>Age filter</source>
        <translation>Filtro de antigüedad</translation>
    </message>
    <message>
        <source>Ages to offer</source>
        <translation>Opciones de antigüedad</translation>
    </message>
    <message>
        <source>Offer only files not changed within this time</source>
        <translation>Ofrecer solo archivos no modificados en este tiempo</translation>
    </message>
</context>
<context>
    <name>BoostTab</name>
    <message>
        <source>⚡ RUN ONE-CLICK GAME BOOST</source>
        <translation>⚡ EJECUTAR GAME BOOST CON UN CLIC</translation>
    </message>
    <message>
        <source>Instantly trim background process RAM, flush GPU DirectX/NVIDIA/AMD shader caches, and reset network DNS for stutter-free gaming performance.</source>
        <translation>Reduce al instante la RAM de los procesos en segundo plano, vacía las cachés de sombreadores GPU DirectX/NVIDIA/AMD y restablece el DNS para jugar sin tirones.</translation>
    </message>
    <message>
        <source>🚀 GAME &amp; SYSTEM RAM BOOSTER</source>
        <translation>🚀 ACELERADOR DE RAM PARA JUEGOS Y SISTEMA</translation>
    </message>
    <message>
        <source>Optimization diagnostics log</source>
        <translation>Registro de diagnóstico de la optimización</translation>
    </message>
    <message>
        <source>System Optimizer Ready.</source>
        <translation>Optimizador del sistema listo.</translation>
    </message>
    <message>
        <source>Click &apos;Run One-Click Game Boost&apos; to optimize RAM, GPU caches, and network latency.</source>
        <translation>Haga clic en «Ejecutar Game Boost con un clic» para optimizar la RAM, las cachés de GPU y la latencia de red.</translation>
    </message>
    <message>
        <source>📋 Optimization Diagnostics Log</source>
        <translation>📋 Registro de diagnóstico de la optimización</translation>
    </message>
    <message>
        <source>System RAM Memory: %1 Used (%2%)</source>
        <translation>Memoria RAM del sistema: %1 en uso (%2%)</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>Available: %1</source>
        <translation>Disponible: %1</translation>
    </message>
    <message>
        <source>⏳ Optimizing Performance...</source>
        <translation>⏳ Optimizando el rendimiento...</translation>
    </message>
    <message>
        <source>[BOOST] Starting Game Boost pipeline...</source>
        <translation>[BOOST] Iniciando Game Boost...</translation>
    </message>
    <message>
        <source>[RAM] Trimmed memory across %1 active background processes.</source>
        <translation>[RAM] Memoria reducida en %1 procesos activos en segundo plano.</translation>
    </message>
    <message>
        <source>[RAM] Reclaimed %1 of physical RAM!</source>
        <translation>[RAM] ¡%1 de RAM física recuperados!</translation>
    </message>
    <message>
        <source>[RAM] No measurable change in the physical RAM in use.</source>
        <translation>[RAM] Sin cambios medibles en la RAM física en uso.</translation>
    </message>
    <message>
        <source>[GPU] Cleared %1 of compiled GPU Shader Caches.</source>
        <translation>[GPU] %1 de cachés de sombreadores GPU compilados borrados.</translation>
    </message>
    <message>
        <source>[NET] Flushed Windows DNS Resolver Cache successfully.</source>
        <translation>[NET] Caché de resolución DNS de Windows vaciada correctamente.</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>no se indicó ningún motivo</translation>
    </message>
    <message>
        <source>[NET] The DNS resolver cache was not flushed: %1.</source>
        <translation>[NET] No se vació la caché de resolución DNS: %1.</translation>
    </message>
    <message>
        <source>Last boost: the DNS flush failed (%1).</source>
        <translation>Último boost: error al vaciar el DNS (%1).</translation>
    </message>
    <message>
        <source>=== BOOST COMPLETE ===</source>
        <translation>=== BOOST COMPLETADO ===</translation>
    </message>
    <message>
        <source>Total Space &amp; Memory Reclaimed: %1</source>
        <translation>Espacio y memoria recuperados en total: %1</translation>
    </message>
</context>
<context>
    <name>TargetListModel</name>
    <message>
        <source>Total: %1 (%2)</source>
        <translation>Total: %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets</source>
        <comment>%Ln target</comment>
        <translation>
            <numerusform>%Ln objetivo</numerusform>
            <numerusform>%Ln objetivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <comment>%Ln item</comment>
        <translation>
            <numerusform>%Ln elemento</numerusform>
            <numerusform>%Ln elementos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanerTab</name>
    <message>
        <source>🔎 Search targets by name, path, or extension...</source>
        <translation>🔎 Buscar objetivos por nombre, ruta o extensión...</translation>
    </message>
    <message>
        <source>Search targets</source>
        <translation>Buscar objetivos</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Safe &amp; Recommended Only</source>
        <translation>Solo seguros y recomendados</translation>
    </message>
    <message>
        <source>Ticks every target the search shows</source>
        <translation>Marca todos los objetivos que muestra la búsqueda</translation>
    </message>
    <message>
        <source>Unticks every target the search shows</source>
        <translation>Desmarca todos los objetivos que muestra la búsqueda</translation>
    </message>
    <message>
        <source>Ticks the Safe and Recommended targets the search shows and unticks its Caution ones</source>
        <translation>Marca los objetivos Seguro y Recomendado que muestra la búsqueda y desmarca los de Precaución</translation>
    </message>
    <message>
        <source>No targets match “%1”</source>
        <translation>Ningún objetivo coincide con «%1»</translation>
    </message>
    <message>
        <source>Click &apos;Scan System&apos; to analyze system junk, developer caches, and browser storage.</source>
        <translation>Haga clic en «Analizar sistema» para analizar archivos innecesarios del sistema, cachés de desarrollo y datos de navegadores.</translation>
    </message>
</context>
<context>
    <name>CategoryView</name>
    <message>
        <source>Targets to clean</source>
        <translation>Objetivos para limpiar</translation>
    </message>
</context>
<context>
    <name>CleanProgressModal</name>
    <message>
        <source>Preparing operation...</source>
        <translation>Preparando la operación...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Developed by @tovelbranck ↗</source>
        <translation>Desarrollado por @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Cleanup log</source>
        <translation>Registro de limpieza</translation>
    </message>
    <message>
        <source>Processed %1/%2 | %3: %4</source>
        <translation>Procesados %1/%2 | %3: %4</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <comment>%Ln item</comment>
        <translation>
            <numerusform>%Ln elemento</numerusform>
            <numerusform>%Ln elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Would free</source>
        <translation>Se liberaría</translation>
    </message>
    <message>
        <source>Freed</source>
        <translation>Liberado</translation>
    </message>
    <message>
        <source> | In the Recycle Bin: %1</source>
        <translation> | En la Papelera de reciclaje: %1</translation>
    </message>
    <message>
        <source>[WOULD CLEAN] %1</source>
        <translation>[SE LIMPIARÍA] %1</translation>
    </message>
    <message>
        <source>[RECYCLED] %1</source>
        <translation>[A LA PAPELERA] %1</translation>
    </message>
    <message>
        <source>[CLEAN] %1</source>
        <translation>[LIMPIADO] %1</translation>
    </message>
    <message>
        <source>✅ Dry Run Complete</source>
        <translation>✅ Simulación completada</translation>
    </message>
    <message>
        <source>Dry run: %1 would be freed; nothing was deleted</source>
        <translation>Simulación: se liberarían %1; no se eliminó nada</translation>
    </message>
    <message>
        <source>=== SUMMARY ===</source>
        <translation>=== RESUMEN ===</translation>
    </message>
    <message>
        <source>Would be freed: %1 (dry run: nothing was deleted)</source>
        <translation>Se liberaría: %1 (simulación: no se eliminó nada)</translation>
    </message>
    <message>
        <source>✅ Cleanup Operation Complete!</source>
        <translation>✅ ¡Limpieza completada!</translation>
    </message>
    <message>
        <source>Reclaimed %1 of disk space; %2 moved to the Recycle Bin.</source>
        <translation>%1 de espacio en disco recuperados; %2 movidos a la Papelera de reciclaje.</translation>
    </message>
    <message>
        <source>Successfully reclaimed %1 of disk space!</source>
        <translation>¡%1 de espacio en disco recuperados!</translation>
    </message>
    <message>
        <source>Total Space Reclaimed: %1</source>
        <translation>Espacio recuperado en total: %1</translation>
    </message>
    <message>
        <source>Moved to the Recycle Bin: %1 (not freed until it is emptied)</source>
        <translation>Movido a la Papelera de reciclaje: %1 (no se libera hasta vaciarla)</translation>
    </message>
    <message>
        <source>Skipped/Locked items: %1</source>
        <translation>Elementos omitidos/bloqueados: %1</translation>
    </message>
    <message>
        <source>[NOT RECYCLED] %1</source>
        <translation>[NO ENVIADO A LA PAPELERA] %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>ConfirmEntry</name>
    <message>
        <source>Path: %1</source>
        <translation>Ruta: %1</translation>
    </message>
    <message>
        <source>, check before cleaning</source>
        <translation>, revisar antes de limpiar</translation>
    </message>
</context>
<context>
    <name>ConfirmList</name>
    <message>
        <source>Targets to be cleaned</source>
        <translation>Objetivos que se limpiarán</translation>
    </message>
</context>
<context>
    <name>ConfirmModal</name>
    <message>
        <source>🧹 Confirm System Cleanup - Sorvanta Studio</source>
        <translation>🧹 Confirmar limpieza del sistema - Sorvanta Studio</translation>
    </message>
    <message>
        <source>Move Recommended and Caution items to the Recycle Bin</source>
        <translation>Mover los elementos Recomendado y Precaución a la Papelera de reciclaje</translation>
    </message>
    <message>
        <source>I confirm and want to delete the selected items listed above.</source>
        <translation>Confirmo y quiero eliminar los elementos seleccionados de la lista anterior.</translation>
    </message>
    <message>
        <source>Cancel / Keep Files</source>
        <translation>Cancelar / Conservar archivos</translation>
    </message>
    <message>
        <source>⚡ Clean Files Now</source>
        <translation>⚡ Limpiar ahora</translation>
    </message>
    <message>
        <source>🧹 Confirm System Cleanup</source>
        <translation>🧹 Confirmar limpieza del sistema</translation>
    </message>
    <message>
        <source>Developed by @tovelbranck ↗</source>
        <translation>Desarrollado por @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Ready to free up %1 of disk space</source>
        <translation>Listo para liberar %1 de espacio en disco</translation>
    </message>
    <message numerus="yes">
        <source>You have selected %Ln targets for cleanup. </source>
        <comment>You have selected %Ln target for cleanup. </comment>
        <translation>
            <numerusform>Ha seleccionado %Ln objetivo para limpiar. </numerusform>
            <numerusform>Ha seleccionado %Ln objetivos para limpiar. </numerusform>
        </translation>
    </message>
    <message>
        <source>The Safe ones will be deleted from your computer; the Recommended and Caution ones (%1) go to the Recycle Bin, where they take their space until it is emptied.</source>
        <translation>Los elementos Seguro se eliminarán del equipo; los Recomendado y Precaución (%1) van a la Papelera de reciclaje, donde ocupan espacio hasta que se vacíe.</translation>
    </message>
    <message>
        <source>The files listed below will be safely deleted from your computer.</source>
        <translation>Los archivos de la lista siguiente se eliminarán del equipo de forma segura.</translation>
    </message>
    <message>
        <source> (Includes custom app leftover folders selected by you).</source>
        <translation> (Incluye carpetas residuales de aplicaciones que usted seleccionó).</translation>
    </message>
</context>
<context>
    <name>CreditButton</name>
    <message>
        <source>Opens %1 in the browser</source>
        <translation>Abre %1 en el navegador</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>%1&apos;s Chromium disk cache, recognised by the files Chromium writes for it. Made again as the app needs it.</source>
        <translation>Caché de disco de Chromium de %1, reconocida por los archivos que Chromium escribe en ella. Se vuelve a crear cuando la aplicación la necesita.</translation>
    </message>
    <message>
        <source>Crash reports (memory dumps) Crashpad saved for %1.</source>
        <translation>Informes de bloqueo (volcados de memoria) guardados por Crashpad para %1.</translation>
    </message>
    <message>
        <source>Spotify Offline Cache &amp; Data</source>
        <translation>Caché sin conexión y datos de Spotify</translation>
    </message>
    <message>
        <source>Cached songs and audio streams from Spotify.</source>
        <translation>Canciones y transmisiones de audio en caché de Spotify.</translation>
    </message>
    <message>
        <source>Discord Media &amp; GPU Cache</source>
        <translation>Caché multimedia y de GPU de Discord</translation>
    </message>
    <message>
        <source>Discord app media cache and Electron runtime cache.</source>
        <translation>Caché multimedia de la aplicación Discord y caché del entorno Electron.</translation>
    </message>
    <message>
        <source>Slack App Cache</source>
        <translation>Caché de la aplicación Slack</translation>
    </message>
    <message>
        <source>Slack webview assets and image cache.</source>
        <translation>Recursos web y caché de imágenes de Slack.</translation>
    </message>
    <message>
        <source>Thunderbird Cache</source>
        <translation>Caché de Thunderbird</translation>
    </message>
    <message>
        <source>Web content Thunderbird downloaded for messages and its pages, and the scripts it compiled to start faster. Mail stays in the profile.</source>
        <translation>Contenido web que Thunderbird descargó para los mensajes y sus páginas, y los scripts que compiló para iniciarse más rápido. El correo permanece en el perfil.</translation>
    </message>
    <message>
        <source>Flatpak App Caches</source>
        <translation>Cachés de aplicaciones Flatpak</translation>
    </message>
    <message>
        <source>The cache folder of each Flatpak app. Apps make their caches again; one that keeps media for offline use downloads it again.</source>
        <translation>La carpeta de caché de cada aplicación Flatpak. Las aplicaciones vuelven a crear sus cachés; la que guarda contenido para usar sin conexión lo descarga de nuevo.</translation>
    </message>
    <message>
        <source>Snap App Caches</source>
        <translation>Cachés de aplicaciones Snap</translation>
    </message>
    <message>
        <source>The cache folder of each snap. Apps make their caches again; one that keeps media for offline use downloads it again.</source>
        <translation>La carpeta de caché de cada snap. Las aplicaciones vuelven a crear sus cachés; la que guarda contenido para usar sin conexión lo descarga de nuevo.</translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation>Caché de Google Chrome</translation>
    </message>
    <message>
        <source>Google Chrome web cache, script bytecode cache, and GPU shader cache.</source>
        <translation>Caché web, caché de bytecode de scripts y caché de sombreadores GPU de Google Chrome.</translation>
    </message>
    <message>
        <source>Chromium Cache</source>
        <translation>Caché de Chromium</translation>
    </message>
    <message>
        <source>Chromium web cache, script bytecode cache, and GPU shader cache.</source>
        <translation>Caché web, caché de bytecode de scripts y caché de sombreadores GPU de Chromium.</translation>
    </message>
    <message>
        <source>Microsoft Edge Cache</source>
        <translation>Caché de Microsoft Edge</translation>
    </message>
    <message>
        <source>Microsoft Edge browser HTTP cache, script cache, and shader cache.</source>
        <translation>Caché HTTP, caché de scripts y caché de sombreadores del navegador Microsoft Edge.</translation>
    </message>
    <message>
        <source>Mozilla Firefox Cache</source>
        <translation>Caché de Mozilla Firefox</translation>
    </message>
    <message>
        <source>Mozilla Firefox offline web cache and media cache files.</source>
        <translation>Archivos de la caché web sin conexión y de la caché multimedia de Mozilla Firefox.</translation>
    </message>
    <message>
        <source>Mozilla Firefox Startup Cache</source>
        <translation>Caché de inicio de Mozilla Firefox</translation>
    </message>
    <message>
        <source>Scripts and interface files Firefox compiled to start faster. Made again on its next start.</source>
        <translation>Scripts y archivos de interfaz que Firefox compiló para iniciarse más rápido. Se vuelven a crear en el próximo inicio.</translation>
    </message>
    <message>
        <source>Brave Browser Cache</source>
        <translation>Caché del navegador Brave</translation>
    </message>
    <message>
        <source>Brave privacy browser disk cache and V8 JS code cache.</source>
        <translation>Caché de disco y caché de código JS V8 del navegador Brave.</translation>
    </message>
    <message>
        <source>Vivaldi Browser Cache</source>
        <translation>Caché del navegador Vivaldi</translation>
    </message>
    <message>
        <source>Vivaldi web browser cache data.</source>
        <translation>Datos de caché del navegador Vivaldi.</translation>
    </message>
    <message>
        <source>NPM Package Cache</source>
        <translation>Caché de paquetes NPM</translation>
    </message>
    <message>
        <source>Downloaded NPM packages and tarballs. Automatically re-downloaded when npm install runs.</source>
        <translation>Paquetes y archivos tarball de NPM descargados. Se vuelven a descargar automáticamente al ejecutar npm install.</translation>
    </message>
    <message>
        <source>Yarn Cache</source>
        <translation>Caché de Yarn</translation>
    </message>
    <message>
        <source>Yarn package manager cached tarballs and metadata.</source>
        <translation>Archivos tarball y metadatos en caché del administrador de paquetes Yarn.</translation>
    </message>
    <message>
        <source>PNPM Cache Store</source>
        <translation>Almacén de caché de PNPM</translation>
    </message>
    <message>
        <source>PNPM global package content addressable store.</source>
        <translation>Almacén global de paquetes de PNPM direccionable por contenido.</translation>
    </message>
    <message>
        <source>Python Pip Wheel Cache</source>
        <translation>Caché de wheels de Python Pip</translation>
    </message>
    <message>
        <source>Cached Python wheels and PyPI HTTP download cache.</source>
        <translation>Wheels de Python en caché y caché de descargas HTTP de PyPI.</translation>
    </message>
    <message>
        <source>Poetry &amp; UV Cache</source>
        <translation>Caché de Poetry y UV</translation>
    </message>
    <message>
        <source>Poetry virtual environment artifact cache and UV fast-pip package cache.</source>
        <translation>Caché de artefactos de entornos virtuales de Poetry y caché de paquetes de UV.</translation>
    </message>
    <message>
        <source>Gradle Build &amp; Dependency Cache</source>
        <translation>Caché de compilación y dependencias de Gradle</translation>
    </message>
    <message>
        <source>Downloaded Gradle JARs, transformed classes, and daemon build logs.</source>
        <translation>JAR de Gradle descargados, clases transformadas y registros de compilación del demonio.</translation>
    </message>
    <message>
        <source>Maven Local Build Cache</source>
        <translation>Caché de compilación local de Maven</translation>
    </message>
    <message>
        <source>Maven local repository: downloaded dependencies, and the builds of your own projects that mvn install put there. Dependencies download again on the next build; your own builds must be built again.</source>
        <translation>Repositorio local de Maven: dependencias descargadas y las compilaciones de sus propios proyectos que mvn install dejó allí. Las dependencias se descargan en la próxima compilación; sus propias compilaciones deben rehacerse.</translation>
    </message>
    <message>
        <source>Rust Cargo Registry Cache</source>
        <translation>Caché del registro de Rust Cargo</translation>
    </message>
    <message>
        <source>Rust cargo downloaded crate source archives and git index databases.</source>
        <translation>Archivos de código fuente de crates descargados por cargo y bases de datos de índices git.</translation>
    </message>
    <message>
        <source>Go Build Cache</source>
        <translation>Caché de compilación de Go</translation>
    </message>
    <message>
        <source>Compiled Go object files, packages, and module download archives.</source>
        <translation>Archivos objeto de Go compilados, paquetes y archivos de módulos descargados.</translation>
    </message>
    <message>
        <source>VS Code Caches</source>
        <translation>Cachés de VS Code</translation>
    </message>
    <message>
        <source>VS Code web cache, compiled code of past versions, and downloaded extension packages.</source>
        <translation>Caché web de VS Code, código compilado de versiones anteriores y paquetes de extensiones descargados.</translation>
    </message>
    <message>
        <source>JetBrains System Caches</source>
        <translation>Cachés del sistema de JetBrains</translation>
    </message>
    <message>
        <source>Indexes, logs and temporary files of each IntelliJ, PyCharm and other JetBrains IDE version. Projects are indexed again when next opened.</source>
        <translation>Índices, registros y archivos temporales de cada versión de IntelliJ, PyCharm y otros IDE de JetBrains. Los proyectos se vuelven a indexar al abrirlos.</translation>
    </message>
    <message>
        <source>File system caches of each IntelliJ, PyCharm and other JetBrains IDE version. They hold the file contents of the IDE&apos;s Local History too, which is lost with them.</source>
        <translation>Cachés del sistema de archivos de cada versión de IntelliJ, PyCharm y otros IDE de JetBrains. También guardan el contenido de los archivos del historial local del IDE, que se pierde con ellas.</translation>
    </message>
    <message>
        <source>NuGet Global Packages</source>
        <translation>Paquetes globales de NuGet</translation>
    </message>
    <message>
        <source>Extracted NuGet packages used by .NET builds. Restored again by the next dotnet restore.</source>
        <translation>Paquetes NuGet extraídos que usan las compilaciones de .NET. Se restauran en el próximo dotnet restore.</translation>
    </message>
    <message>
        <source>NuGet HTTP Cache</source>
        <translation>Caché HTTP de NuGet</translation>
    </message>
    <message>
        <source>Downloaded NuGet package files and feed responses.</source>
        <translation>Archivos de paquetes NuGet y respuestas de fuentes descargados.</translation>
    </message>
    <message>
        <source>Bun Install Cache</source>
        <translation>Caché de instalación de Bun</translation>
    </message>
    <message>
        <source>Packages downloaded by bun install. Bun hard-links them into projects, so the size shown counts files that projects may share; deleting the cache frees only what no project links to.</source>
        <translation>Paquetes descargados por bun install. Bun los enlaza físicamente en los proyectos, así que el tamaño mostrado cuenta archivos que los proyectos pueden compartir; eliminar la caché solo libera lo que ningún proyecto enlaza.</translation>
    </message>
    <message>
        <source>Deno Module Cache</source>
        <translation>Caché de módulos de Deno</translation>
    </message>
    <message>
        <source>Remote modules, npm packages and compiled code cached by Deno.</source>
        <translation>Módulos remotos, paquetes npm y código compilado en caché de Deno.</translation>
    </message>
    <message>
        <source>Test Automation Browsers</source>
        <translation>Navegadores de automatización de pruebas</translation>
    </message>
    <message>
        <source>Browser builds downloaded by Playwright and Puppeteer. Downloaded again on the next install.</source>
        <translation>Compilaciones de navegadores descargadas por Playwright y Puppeteer. Se vuelven a descargar en la próxima instalación.</translation>
    </message>
    <message>
        <source>Cypress Binary Cache</source>
        <translation>Caché de binarios de Cypress</translation>
    </message>
    <message>
        <source>Cypress test runner binaries for every installed version.</source>
        <translation>Binarios del ejecutor de pruebas Cypress para cada versión instalada.</translation>
    </message>
    <message>
        <source>Electron Download Cache</source>
        <translation>Caché de descargas de Electron</translation>
    </message>
    <message>
        <source>Electron release archives downloaded for builds and installs.</source>
        <translation>Archivos de versiones de Electron descargados para compilaciones e instalaciones.</translation>
    </message>
    <message>
        <source>node-gyp Headers Cache</source>
        <translation>Caché de encabezados de node-gyp</translation>
    </message>
    <message>
        <source>Node.js headers downloaded to build native addons.</source>
        <translation>Encabezados de Node.js descargados para compilar complementos nativos.</translation>
    </message>
    <message>
        <source>ccache Compiler Cache</source>
        <translation>Caché del compilador ccache</translation>
    </message>
    <message>
        <source>Cached C and C++ compiler outputs. Builds run slower until it fills again.</source>
        <translation>Resultados del compilador de C y C++ en caché. Las compilaciones van más lentas hasta que se vuelve a llenar.</translation>
    </message>
    <message>
        <source>Composer Cache</source>
        <translation>Caché de Composer</translation>
    </message>
    <message>
        <source>PHP packages and metadata downloaded by Composer.</source>
        <translation>Paquetes PHP y metadatos descargados por Composer.</translation>
    </message>
    <message>
        <source>Thumbnail Cache</source>
        <translation>Caché de miniaturas</translation>
    </message>
    <message>
        <source>Cached previews of images and documents made by file managers. Made again when needed.</source>
        <translation>Vistas previas de imágenes y documentos creadas por los administradores de archivos. Se vuelven a crear cuando hace falta.</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <translation>Caché de fuentes</translation>
    </message>
    <message>
        <source>Lists of the fonts in your font folders that fontconfig keeps so programs start faster. Made again when a program next looks for fonts.</source>
        <translation>Listas de las fuentes de sus carpetas de fuentes que fontconfig guarda para que los programas se inicien más rápido. Se vuelven a crear cuando un programa busca fuentes.</translation>
    </message>
    <message>
        <source>Colour Conversion Cache</source>
        <translation>Caché de conversión de color</translation>
    </message>
    <message>
        <source>The fastest pixel format conversions babl measured for GIMP and GEGL. Measured again when needed.</source>
        <translation>Las conversiones de formato de píxel más rápidas que babl midió para GIMP y GEGL. Se vuelven a medir cuando hace falta.</translation>
    </message>
    <message>
        <source>dconf Change Flag</source>
        <translation>Indicador de cambios de dconf</translation>
    </message>
    <message>
        <source>The file dconf marks when settings change, kept in the cache folder when there is no runtime folder. Your settings are kept elsewhere and stay.</source>
        <translation>El archivo que dconf marca cuando cambia la configuración, guardado en la carpeta de caché si no hay carpeta de ejecución. Su configuración se guarda en otro lugar y se conserva.</translation>
    </message>
    <message>
        <source>Files and folders you moved to the Trash, waiting to be permanently deleted.</source>
        <translation>Archivos y carpetas que movió a la Papelera, pendientes de eliminación definitiva.</translation>
    </message>
    <message>
        <source>APT Package Downloads</source>
        <translation>Descargas de paquetes APT</translation>
    </message>
    <message>
        <source>Package files downloaded by apt for installs and upgrades already done.</source>
        <translation>Archivos de paquetes descargados por apt para instalaciones y actualizaciones ya realizadas.</translation>
    </message>
    <message>
        <source>systemd Core Dumps</source>
        <translation>Volcados de memoria de systemd</translation>
    </message>
    <message>
        <source>Memory images of crashed programs kept by systemd-coredump for debugging.</source>
        <translation>Imágenes de memoria de programas bloqueados que systemd-coredump guarda para depuración.</translation>
    </message>
    <message>
        <source>NVIDIA OpenGL &amp; Vulkan Cache</source>
        <translation>Caché de OpenGL y Vulkan de NVIDIA</translation>
    </message>
    <message>
        <source>Compiled OpenGL, Vulkan, and CUDA compute shader cache.</source>
        <translation>Caché de sombreadores compilados de OpenGL, Vulkan y cómputo CUDA.</translation>
    </message>
    <message>
        <source>Mesa Shader Cache</source>
        <translation>Caché de sombreadores de Mesa</translation>
    </message>
    <message>
        <source>Compiled OpenGL and Vulkan shaders of the Mesa drivers (AMD, Intel and others). Games recompile them on their next start.</source>
        <translation>Sombreadores OpenGL y Vulkan compilados de los controladores Mesa (AMD, Intel y otros). Los juegos los vuelven a compilar en su próximo inicio.</translation>
    </message>
    <message>
        <source>Steam Shader Pre-Caching</source>
        <translation>Precaché de sombreadores de Steam</translation>
    </message>
    <message>
        <source>Shaders Steam compiled or downloaded for each game. Games recompile them on their next start.</source>
        <translation>Sombreadores que Steam compiló o descargó para cada juego. Los juegos los vuelven a compilar en su próximo inicio.</translation>
    </message>
    <message>
        <source>Opera Browser Cache</source>
        <translation>Caché del navegador Opera</translation>
    </message>
    <message>
        <source>Opera web browser cache and asset storage.</source>
        <translation>Caché y almacenamiento de recursos del navegador Opera.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Google Chrome profile. Chrome fills them again as pages are visited.</source>
        <translation>Cachés web, de scripts y de sombreadores GPU de cada perfil de Google Chrome. Chrome las vuelve a llenar al visitar páginas.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Google Chrome profiles. Rebuilt or downloaded again as Chrome needs them.</source>
        <translation>Cachés de sombreadores GPU y actualizaciones de componentes descargadas que comparten todos los perfiles de Google Chrome. Se recrean o descargan cuando Chrome las necesita.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Microsoft Edge profile. Edge fills them again as pages are visited.</source>
        <translation>Cachés web, de scripts y de sombreadores GPU de cada perfil de Microsoft Edge. Edge las vuelve a llenar al visitar páginas.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Microsoft Edge profiles. Rebuilt or downloaded again as Edge needs them.</source>
        <translation>Cachés de sombreadores GPU y actualizaciones de componentes descargadas que comparten todos los perfiles de Microsoft Edge. Se recrean o descargan cuando Edge las necesita.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Brave profile. Brave fills them again as pages are visited.</source>
        <translation>Cachés web, de scripts y de sombreadores GPU de cada perfil de Brave. Brave las vuelve a llenar al visitar páginas.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Brave profiles. Rebuilt or downloaded again as Brave needs them.</source>
        <translation>Cachés de sombreadores GPU y actualizaciones de componentes descargadas que comparten todos los perfiles de Brave. Se recrean o descargan cuando Brave las necesita.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Vivaldi profile. Vivaldi fills them again as pages are visited.</source>
        <translation>Cachés web, de scripts y de sombreadores GPU de cada perfil de Vivaldi. Vivaldi las vuelve a llenar al visitar páginas.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Vivaldi profiles. Rebuilt or downloaded again as Vivaldi needs them.</source>
        <translation>Cachés de sombreadores GPU y actualizaciones de componentes descargadas que comparten todos los perfiles de Vivaldi. Se recrean o descargan cuando Vivaldi las necesita.</translation>
    </message>
    <message>
        <source>VS Code Workspace Storage &amp; Cache</source>
        <translation>Almacenamiento y caché de áreas de trabajo de VS Code</translation>
    </message>
    <message>
        <source>What VS Code and its extensions keep for each folder or workspace opened: open editors, layout, extension data and chat sessions. Every workspace starts afresh without it.</source>
        <translation>Lo que VS Code y sus extensiones guardan para cada carpeta o área de trabajo abierta: editores abiertos, diseño, datos de extensiones y sesiones de chat. Sin ello, cada área de trabajo empieza de cero.</translation>
    </message>
    <message>
        <source>VS Code web cache, compiled code of past versions, and extension caches. Made again as VS Code needs them.</source>
        <translation>Caché web de VS Code, código compilado de versiones anteriores y cachés de extensiones. Se vuelven a crear cuando VS Code las necesita.</translation>
    </message>
    <message>
        <source>Indexes, logs and temporary files of each IntelliJ, PyCharm and Android Studio version. Projects are indexed again when next opened.</source>
        <translation>Índices, registros y archivos temporales de cada versión de IntelliJ, PyCharm y Android Studio. Los proyectos se vuelven a indexar al abrirlos.</translation>
    </message>
    <message>
        <source>File system caches of each IntelliJ, PyCharm and Android Studio version. They hold the file contents of the IDE&apos;s Local History too, which is lost with them.</source>
        <translation>Cachés del sistema de archivos de cada versión de IntelliJ, PyCharm y Android Studio. También guardan el contenido de los archivos del historial local del IDE, que se pierde con ellas.</translation>
    </message>
    <message>
        <source>NuGet HTTP &amp; Plugin Cache</source>
        <translation>Caché HTTP y de complementos de NuGet</translation>
    </message>
    <message>
        <source>Downloaded NuGet package files and plugin query results. Downloaded again when a restore needs them.</source>
        <translation>Archivos de paquetes NuGet y resultados de consultas de complementos descargados. Se vuelven a descargar cuando una restauración los necesita.</translation>
    </message>
    <message>
        <source>Every NuGet package restored on this machine, unpacked. Each .NET project downloads its packages again on its next restore.</source>
        <translation>Todos los paquetes NuGet restaurados en este equipo, descomprimidos. Cada proyecto .NET vuelve a descargar sus paquetes en su próxima restauración.</translation>
    </message>
    <message>
        <source>Packages downloaded by bun install. Downloaded again when bun install next runs.</source>
        <translation>Paquetes descargados por bun install. Se vuelven a descargar en el próximo bun install.</translation>
    </message>
    <message>
        <source>Remote modules, npm packages and compiled code cached by Deno. Downloaded and compiled again on the next run.</source>
        <translation>Módulos remotos, paquetes npm y código compilado en caché de Deno. Se vuelven a descargar y compilar en la próxima ejecución.</translation>
    </message>
    <message>
        <source>Composer Package Cache</source>
        <translation>Caché de paquetes de Composer</translation>
    </message>
    <message>
        <source>PHP package archives and repository metadata cached by Composer. Downloaded again on the next install.</source>
        <translation>Archivos de paquetes PHP y metadatos de repositorios en caché de Composer. Se vuelven a descargar en la próxima instalación.</translation>
    </message>
    <message>
        <source>Node.js headers and libraries downloaded to build native addons. Downloaded again at the next native build.</source>
        <translation>Encabezados y bibliotecas de Node.js descargados para compilar complementos nativos. Se vuelven a descargar en la próxima compilación nativa.</translation>
    </message>
    <message>
        <source>Electron release archives downloaded by npm installs. Downloaded again when needed.</source>
        <translation>Archivos de versiones de Electron descargados por npm install. Se vuelven a descargar cuando hace falta.</translation>
    </message>
    <message>
        <source>Playwright Test Browsers</source>
        <translation>Navegadores de prueba de Playwright</translation>
    </message>
    <message>
        <source>Browser builds downloaded by playwright install. Tests cannot start until they are installed again.</source>
        <translation>Compilaciones de navegadores descargadas por playwright install. Las pruebas no pueden iniciarse hasta que se vuelvan a instalar.</translation>
    </message>
    <message>
        <source>Puppeteer Test Browsers</source>
        <translation>Navegadores de prueba de Puppeteer</translation>
    </message>
    <message>
        <source>Chrome and Firefox builds downloaded for Puppeteer. Scripts cannot start them until they are installed again.</source>
        <translation>Compilaciones de Chrome y Firefox descargadas para Puppeteer. Los scripts no pueden iniciarlas hasta que se vuelvan a instalar.</translation>
    </message>
    <message>
        <source>Cypress app versions downloaded for test projects. Each project needs cypress install before its next run.</source>
        <translation>Versiones de la aplicación Cypress descargadas para proyectos de prueba. Cada proyecto necesita cypress install antes de su próxima ejecución.</translation>
    </message>
    <message>
        <source>Gradle Wrapper Distributions</source>
        <translation>Distribuciones del wrapper de Gradle</translation>
    </message>
    <message>
        <source>Whole Gradle versions downloaded by gradlew. Each project downloads its version again on its next build.</source>
        <translation>Versiones completas de Gradle descargadas por gradlew. Cada proyecto vuelve a descargar su versión en su próxima compilación.</translation>
    </message>
    <message>
        <source>NVIDIA DirectX Shader Cache</source>
        <translation>Caché de sombreadores DirectX de NVIDIA</translation>
    </message>
    <message>
        <source>Compiled DirectX shader cache for NVIDIA GeForce GPUs. Automatically re-compiled by games as needed.</source>
        <translation>Caché de sombreadores DirectX compilados para GPU NVIDIA GeForce. Los juegos los vuelven a compilar automáticamente cuando hace falta.</translation>
    </message>
    <message>
        <source>AMD Radeon Shader Cache</source>
        <translation>Caché de sombreadores de AMD Radeon</translation>
    </message>
    <message>
        <source>Compiled DirectX, OpenGL, and Vulkan shader pipeline caches for AMD Radeon graphics.</source>
        <translation>Cachés de canalizaciones de sombreadores DirectX, OpenGL y Vulkan compilados para gráficos AMD Radeon.</translation>
    </message>
    <message>
        <source>DirectX D3D Shader Cache</source>
        <translation>Caché de sombreadores DirectX D3D</translation>
    </message>
    <message>
        <source>Universal Windows DirectX 11/12 graphics pipeline compiled shader cache.</source>
        <translation>Caché de sombreadores compilados de la canalización gráfica DirectX 11/12 de Windows.</translation>
    </message>
    <message>
        <source>Intel Arc &amp; HD Graphics Shader Cache</source>
        <translation>Caché de sombreadores de Intel Arc y HD Graphics</translation>
    </message>
    <message>
        <source>Compiled shader cache for Intel Arc and Iris Xe graphics processors.</source>
        <translation>Caché de sombreadores compilados para procesadores gráficos Intel Arc e Iris Xe.</translation>
    </message>
    <message>
        <source>User Temporary Files</source>
        <translation>Archivos temporales del usuario</translation>
    </message>
    <message>
        <source>Temporary files created by running applications. Safe to remove.</source>
        <translation>Archivos temporales creados por las aplicaciones en ejecución. Se pueden quitar con seguridad.</translation>
    </message>
    <message>
        <source>Windows System Temp</source>
        <translation>Archivos temporales del sistema Windows</translation>
    </message>
    <message>
        <source>System-level temporary files created by Windows OS services.</source>
        <translation>Archivos temporales del sistema creados por los servicios de Windows.</translation>
    </message>
    <message>
        <source>Windows Crash Dumps &amp; WER</source>
        <translation>Volcados de memoria e informes de errores de Windows</translation>
    </message>
    <message>
        <source>Memory dump files (.dmp) and error reporting diagnostics generated during app crashes.</source>
        <translation>Archivos de volcado de memoria (.dmp) y diagnósticos del informe de errores generados al bloquearse aplicaciones.</translation>
    </message>
    <message>
        <source>Windows Update Download Cache</source>
        <translation>Caché de descargas de Windows Update</translation>
    </message>
    <message>
        <source>Downloaded installation packages for Windows Updates already installed.</source>
        <translation>Paquetes de instalación descargados de actualizaciones de Windows ya instaladas.</translation>
    </message>
    <message>
        <source>Windows Prefetch Cache</source>
        <translation>Caché de Prefetch de Windows</translation>
    </message>
    <message>
        <source>Prefetch data used to speed up application launch times. Cleaning can free space but apps may launch slightly slower initially.</source>
        <translation>Datos de Prefetch usados para acelerar el inicio de las aplicaciones. Limpiarlos libera espacio, pero al principio las aplicaciones pueden iniciarse algo más lento.</translation>
    </message>
    <message>
        <source>Windows System Logs &amp; Setup Diagnostics</source>
        <translation>Registros del sistema y diagnósticos de instalación de Windows</translation>
    </message>
    <message>
        <source>Diagnostic logs and installation history reports.</source>
        <translation>Registros de diagnóstico e informes del historial de instalación.</translation>
    </message>
    <message>
        <source>Windows Thumbnail &amp; Icon Cache</source>
        <translation>Caché de miniaturas e iconos de Windows</translation>
    </message>
    <message>
        <source>Cached image and document thumbnail database files (thumbcache_*.db).</source>
        <translation>Archivos de base de datos de miniaturas de imágenes y documentos (thumbcache_*.db).</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Papelera de reciclaje</translation>
    </message>
    <message>
        <source>Deleted files stored in the Windows Recycle Bin waiting to be permanently purged.</source>
        <translation>Archivos eliminados guardados en la Papelera de reciclaje de Windows, pendientes de eliminación definitiva.</translation>
    </message>
    <message>
        <source>Scanning Cleaning Rules...</source>
        <translation>Analizando reglas de limpieza...</translation>
    </message>
    <message>
        <source>Scanning Developer &amp; Build Caches...</source>
        <translation>Analizando cachés de desarrollo y compilación...</translation>
    </message>
    <message>
        <source>Scanning System Junk &amp; Prefetch...</source>
        <translation>Analizando archivos innecesarios del sistema y Prefetch...</translation>
    </message>
    <message>
        <source>Scanning Web Browser Caches...</source>
        <translation>Analizando cachés de navegadores web...</translation>
    </message>
    <message>
        <source>Scanning Application Leftovers...</source>
        <translation>Analizando restos de aplicaciones...</translation>
    </message>
    <message>
        <source>Scanning GPU Shader Caches...</source>
        <translation>Analizando cachés de sombreadores GPU...</translation>
    </message>
    <message>
        <source>Scanning Suspicious Temp Executables...</source>
        <translation>Analizando ejecutables temporales sospechosos...</translation>
    </message>
    <message>
        <source>Microsoft Teams Cache</source>
        <translation>Caché de Microsoft Teams</translation>
    </message>
    <message>
        <source>Microsoft Teams call logs, avatar cache, and temporary data.</source>
        <translation>Registros de llamadas, caché de avatares y datos temporales de Microsoft Teams.</translation>
    </message>
    <message>
        <source>Zoom Meeting Logs &amp; Temp</source>
        <translation>Registros y temporales de Zoom</translation>
    </message>
    <message>
        <source>Zoom video conferencing log files.</source>
        <translation>Archivos de registro de videoconferencias de Zoom.</translation>
    </message>
    <message>
        <source>Temp Binary/Script: %1</source>
        <translation>Binario/script temporal: %1</translation>
    </message>
    <message>
        <source>Standalone executable or script file (%1) dropped in Temporary directory. Usually leftover installer binaries or unwanted dropped scripts.</source>
        <translation>Archivo ejecutable o script suelto (%1) dejado en la carpeta temporal. Suele ser un resto de instalador o un script no deseado.</translation>
    </message>
    <message>
        <source>Temp Dropped Executable Folder: %1</source>
        <translation>Carpeta temporal con ejecutables: %1</translation>
    </message>
    <message>
        <source>Temporary folder containing executable binaries (%1+ files). Safe to purge.</source>
        <translation>Carpeta temporal que contiene binarios ejecutables (%1+ archivos). Se puede quitar con seguridad.</translation>
    </message>
    <message>
        <source>Orphaned AppData: %1</source>
        <translation>AppData huérfana: %1</translation>
    </message>
    <message>
        <source>Orphaned AppData directory from uninstalled application &apos;%1&apos;. No matching installed app found in Windows Registry. It holds only caches, logs and temporary files, none changed for %2 days, and no installed program names it.</source>
        <translation>Carpeta AppData huérfana de la aplicación desinstalada «%1». No se encontró ninguna aplicación instalada correspondiente en el Registro de Windows. Solo contiene cachés, registros y archivos temporales, ninguno modificado en %2 días, y ningún programa instalado la menciona.</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>Caution</source>
        <translation>Precaución</translation>
    </message>
    <message>
        <source>Developer Caches</source>
        <translation>Cachés de desarrollo</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>Archivos innecesarios del sistema</translation>
    </message>
    <message>
        <source>Browser Caches</source>
        <translation>Cachés de navegadores</translation>
    </message>
    <message>
        <source>App Leftovers &amp; Logs</source>
        <translation>Restos de aplicaciones y registros</translation>
    </message>
    <message>
        <source>Suspicious Temp Executables</source>
        <translation>Ejecutables temporales sospechosos</translation>
    </message>
    <message>
        <source>Custom Targets</source>
        <translation>Objetivos personalizados</translation>
    </message>
    <message>
        <source>Initializing system detectors...</source>
        <translation>Inicializando detectores del sistema...</translation>
    </message>
    <message>
        <source>Scan completed!</source>
        <translation>¡Análisis completado!</translation>
    </message>
    <message>
        <source>Failed to clean &apos;%1&apos;: %2</source>
        <translation>No se pudo limpiar «%1»: %2</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 elemento</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementos</translation>
    </message>
    <message>
        <source>Kept %1: %2</source>
        <translation>Conservado: %1 (%2)</translation>
    </message>
    <message>
        <source>Kept in use: %1</source>
        <translation>Conservado, en uso: %1</translation>
    </message>
    <message>
        <source>Kept %1 in use: %2</source>
        <translation>Conservado, en uso: %1 de %2</translation>
    </message>
    <message>
        <source>Kept %1 %2: %3</source>
        <translation>Conservado: %1 %2 (%3)</translation>
    </message>
    <message>
        <source>Locked file in use: %1</source>
        <translation>Archivo bloqueado en uso: %1</translation>
    </message>
    <message>
        <source>%1 is too large for the Recycle Bin; left in place.</source>
        <translation>%1 es demasiado grande para la Papelera de reciclaje; se dejó en su lugar.</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin; left it in place: %2.</source>
        <translation>No se pudo mover %1 a la Papelera de reciclaje; se dejó en su lugar: %2.</translation>
    </message>
    <message>
        <source>Could not move %1 of %2 to the Recycle Bin; left it in place: %3.</source>
        <translation>No se pudo mover %1 de %2 a la Papelera de reciclaje; se dejó en su lugar: %3.</translation>
    </message>
    <message>
        <source>Could not move %1 of %2 to the Recycle Bin; left them in place: %3.</source>
        <translation>No se pudieron mover %1 de %2 a la Papelera de reciclaje; se dejaron en su lugar: %3.</translation>
    </message>
    <message>
        <source>%1 of %2 is too large for the Recycle Bin; left in place.</source>
        <translation>%1 de %2 es demasiado grande para la Papelera de reciclaje; se dejó en su lugar.</translation>
    </message>
    <message>
        <source>%1 of %2 are too large for the Recycle Bin; left in place.</source>
        <translation>%1 de %2 son demasiado grandes para la Papelera de reciclaje; se dejaron en su lugar.</translation>
    </message>
    <message>
        <source>Rule &apos;%1&apos; %2; left out.</source>
        <translation>Regla «%1» %2; se omite.</translation>
    </message>
    <message>
        <source>Kept %1 item %2</source>
        <translation>%1 elemento conservado (%2)</translation>
    </message>
    <message>
        <source>Kept %1 items %2</source>
        <translation>%1 elementos conservados (%2)</translation>
    </message>
    <message>
        <source>TEMP points at %1, which is not a temporary folder; skipped</source>
        <translation>TEMP apunta a %1, que no es una carpeta temporal; se omite</translation>
    </message>
    <message>
        <source>%1 points at %2, which is not an application-data folder; its leftovers are not searched</source>
        <translation>%1 apunta a %2, que no es una carpeta de datos de aplicaciones; no se buscan sus restos</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <source>Drive C</source>
        <translation>Unidad C</translation>
    </message>
    <message>
        <source>%1: when it last changed is unknown; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>%1: se desconoce su último cambio; la próxima compilación lo vuelve a crear, lo que lleva tiempo. Carpeta %3 de %4: puede contener lo que ningún archivo de bloqueo indica (un paquete instalado a mano), que se perdería.</translation>
    </message>
    <message>
        <source>%1: not touched for %2 days. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>%1: sin cambios desde hace %2 días. Carpeta %3 de %4: puede contener lo que ningún archivo de bloqueo indica (un paquete instalado a mano), que se perdería.</translation>
    </message>
    <message>
        <source>in use: changed today; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>en uso: cambió hoy; la próxima compilación lo vuelve a crear, lo que lleva tiempo. Carpeta %3 de %4: puede contener lo que ningún archivo de bloqueo indica (un paquete instalado a mano), que se perdería.</translation>
    </message>
    <message>
        <source>in use: changed 1 day ago; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>en uso: cambió hace 1 día; la próxima compilación lo vuelve a crear, lo que lleva tiempo. Carpeta %3 de %4: puede contener lo que ningún archivo de bloqueo indica (un paquete instalado a mano), que se perdería.</translation>
    </message>
    <message>
        <source>in use: changed %2 days ago; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>en uso: cambió hace %2 días; la próxima compilación lo vuelve a crear, lo que lleva tiempo. Carpeta %3 de %4: puede contener lo que ningún archivo de bloqueo indica (un paquete instalado a mano), que se perdería.</translation>
    </message>
    <message>
        <source>%1: when it last changed is unknown; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>%1: se desconoce su último cambio; la próxima compilación lo vuelve a crear, lo que lleva tiempo. Salida de compilación %3 de %4, que sus herramientas vuelven a generar.</translation>
    </message>
    <message>
        <source>%1: not touched for %2 days. %3 build output of %4, made again by its tools.</source>
        <translation>%1: sin cambios desde hace %2 días. Salida de compilación %3 de %4, que sus herramientas vuelven a generar.</translation>
    </message>
    <message>
        <source>in use: changed today; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>en uso: cambió hoy; la próxima compilación lo vuelve a crear, lo que lleva tiempo. Salida de compilación %3 de %4, que sus herramientas vuelven a generar.</translation>
    </message>
    <message>
        <source>in use: changed 1 day ago; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>en uso: cambió hace 1 día; la próxima compilación lo vuelve a crear, lo que lleva tiempo. Salida de compilación %3 de %4, que sus herramientas vuelven a generar.</translation>
    </message>
    <message>
        <source>in use: changed %2 days ago; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>en uso: cambió hace %2 días; la próxima compilación lo vuelve a crear, lo que lleva tiempo. Salida de compilación %3 de %4, que sus herramientas vuelven a generar.</translation>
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
        <translation> ADMINISTRADOR </translation>
    </message>
    <message>
        <source> USER MODE </source>
        <translation> MODO USUARIO </translation>
    </message>
    <message>
        <source>by @tovelbranck ↗</source>
        <translation>por @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Master System &amp; Developer Build Cache Reclaimer</source>
        <translation>Limpiador de sistema y cachés de desarrollo</translation>
    </message>
    <message>
        <source>🔍 Scan System</source>
        <translation>🔍 Analizar sistema</translation>
    </message>
    <message>
        <source>🧪 Dry Run</source>
        <translation>🧪 Simulación</translation>
    </message>
    <message>
        <source>🧹 Clean Selected</source>
        <translation>🧹 Limpiar selección</translation>
    </message>
    <message>
        <source>%1: %2 free of %3 (%4% used)</source>
        <translation>%1: %2 libres de %3 (%4% en uso)</translation>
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
        <translation>🔍 Analizar sistema</translation>
    </message>
    <message>
        <source>%1 currently used (%2%)</source>
        <translation>%1 en uso actualmente (%2%)</translation>
    </message>
    <message>
        <source>Sorvanta Studio v2.0 - Performance &amp; Gaming Suite</source>
        <translation>Sorvanta Studio v2.0 - Suite de rendimiento y juegos</translation>
    </message>
    <message>
        <source>Total Scanned Junk</source>
        <translation>Archivos innecesarios</translation>
    </message>
    <message numerus="yes">
        <source>%Ln total targets found</source>
        <comment>%Ln total target found</comment>
        <translation>
            <numerusform>%Ln objetivo encontrado en total</numerusform>
            <numerusform>%Ln objetivos encontrados en total</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected for Cleanup</source>
        <translation>Seleccionado para limpiar</translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets selected</source>
        <comment>%Ln target selected</comment>
        <translation>
            <numerusform>%Ln objetivo seleccionado</numerusform>
            <numerusform>%Ln objetivos seleccionados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: Free Space</source>
        <translation>%1: espacio libre</translation>
    </message>
    <message>
        <source>🧹 Junk &amp; Cache Cleaner</source>
        <translation>🧹 Archivos basura y caché</translation>
    </message>
    <message>
        <source>🚀 Game &amp; RAM Booster</source>
        <translation>🚀 Acelerador de juegos y RAM</translation>
    </message>
    <message>
        <source>⏳ Scanning...</source>
        <translation>⏳ Analizando...</translation>
    </message>
    <message numerus="yes">
        <source>%Ln total targets found in %1s</source>
        <comment>%Ln total target found in %1s</comment>
        <translation>
            <numerusform>%Ln objetivo encontrado en total en %1 s</numerusform>
            <numerusform>%Ln objetivos encontrados en total en %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets selected for purge</source>
        <comment>%Ln target selected for purge</comment>
        <translation>
            <numerusform>%Ln objetivo seleccionado para eliminar</numerusform>
            <numerusform>%Ln objetivos seleccionados para eliminar</numerusform>
        </translation>
    </message>
    <message>
        <source>No Targets Selected</source>
        <translation>Ningún objetivo seleccionado</translation>
    </message>
    <message>
        <source>Please check at least one item or category to clean.</source>
        <translation>Marque al menos un elemento o categoría para limpiar.</translation>
    </message>
    <message>
        <source>🧪 Dry-Run Simulation</source>
        <translation>🧪 Simulación</translation>
    </message>
    <message>
        <source>🧹 System Cache Cleanup</source>
        <translation>🧹 Limpieza de caché del sistema</translation>
    </message>
</context>
<context>
    <name>SpaceMap</name>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Archives and disk images</source>
        <translation>Archivos comprimidos e imágenes de disco</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Safe junk: %1</source>
        <translation>Archivos innecesarios seguros: %1</translation>
    </message>
    <message>
        <source>Recommended: %1</source>
        <translation>Recomendado: %1</translation>
    </message>
    <message>
        <source>Caution: %1</source>
        <translation>Precaución: %1</translation>
    </message>
    <message>
        <source>%1, %2% of the folder above</source>
        <translation>%1, %2% de la carpeta superior</translation>
    </message>
    <message>
        <source>Last changed %1</source>
        <translation>Último cambio: %1</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message numerus="yes">
        <source>Clean interrupted: reclaimed %1 of disk space; %2 of %n targets were handled, the rest left untouched.</source>
        <comment>Clean interrupted: reclaimed %1 of disk space; %2 of %n target was handled, the rest left untouched.</comment>
        <translation>
            <numerusform>Limpieza interrumpida: %1 de espacio en disco recuperados; se procesaron %2 de %n objetivo, el resto quedó intacto.</numerusform>
            <numerusform>Limpieza interrumpida: %1 de espacio en disco recuperados; se procesaron %2 de %n objetivos, el resto quedó intacto.</numerusform>
        </translation>
    </message>
    <message>
        <source>✅ Clean Finished! Reclaimed %1 of disk space.</source>
        <translation>✅ ¡Limpieza terminada! %1 de espacio en disco recuperados.</translation>
    </message>
    <message>
        <source>Not everything was cleaned: %1, %2.</source>
        <translation>No se limpió todo: %1, %2.</translation>
    </message>
    <message>
        <source>Master System &amp; Developer Cache Cleaner</source>
        <translation>Limpiador del sistema y de cachés de desarrollo</translation>
    </message>
    <message>
        <source>ADMINISTRATOR</source>
        <translation>ADMINISTRADOR</translation>
    </message>
    <message>
        <source>USER MODE</source>
        <translation>MODO USUARIO</translation>
    </message>
    <message>
        <source>Privilege Status: %1</source>
        <translation>Nivel de privilegios: %1</translation>
    </message>
    <message>
        <source>Scan Analysis Complete (%1s)</source>
        <translation>Análisis completado (%1 s)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Targets Count</source>
        <translation>Número de objetivos</translation>
    </message>
    <message>
        <source>Reclaimable Size</source>
        <translation>Tamaño recuperable</translation>
    </message>
    <message>
        <source>TOTAL RECLAIMABLE</source>
        <translation>TOTAL RECUPERABLE</translation>
    </message>
    <message>
        <source>Only files changed more than %1 ago are offered.</source>
        <translation>Solo se ofrecen archivos modificados hace más de %1.</translation>
    </message>
    <message>
        <source>Excluded: %1.</source>
        <translation>Excluido: %1.</translation>
    </message>
    <message>
        <source>Analyzing disk caches...</source>
        <translation>Analizando cachés del disco...</translation>
    </message>
    <message>
        <source>No junk caches found. System is clean!</source>
        <translation>No se encontraron cachés innecesarias. ¡El sistema está limpio!</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean (Recommended and Caution ones to the Recycle Bin) %1 across %n targets?</source>
        <comment>Are you sure you want to clean (Recommended and Caution ones to the Recycle Bin) %1 across %n target?</comment>
        <translation>
            <numerusform>¿Seguro que quiere limpiar %1 en %n objetivo (Recomendado y Precaución a la Papelera de reciclaje)?</numerusform>
            <numerusform>¿Seguro que quiere limpiar %1 en %n objetivos (Recomendado y Precaución a la Papelera de reciclaje)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to permanently delete %1 across %n targets?</source>
        <comment>Are you sure you want to permanently delete %1 across %n target?</comment>
        <translation>
            <numerusform>¿Seguro que quiere eliminar definitivamente %1 en %n objetivo?</numerusform>
            <numerusform>¿Seguro que quiere eliminar definitivamente %1 en %n objetivos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleanup cancelled by user.</source>
        <translation>Limpieza cancelada por el usuario.</translation>
    </message>
    <message>
        <source>DRY-RUN SIMULATION</source>
        <translation>SIMULACIÓN</translation>
    </message>
    <message>
        <source>CLEANUP TO THE RECYCLE BIN</source>
        <translation>LIMPIEZA A LA PAPELERA DE RECICLAJE</translation>
    </message>
    <message>
        <source>PERMANENT CLEANUP</source>
        <translation>LIMPIEZA DEFINITIVA</translation>
    </message>
    <message>
        <source>Executing %1...</source>
        <translation>Ejecutando: %1...</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>Limpiando...</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>Procesando: %1</translation>
    </message>
    <message>
        <source>Please enter Y or N</source>
        <translation>Escriba Y o N</translation>
    </message>
    <message numerus="yes">
        <source>Includes %n Caution targets (review before answering):</source>
        <comment>Includes %n Caution target (review before answering):</comment>
        <translation>
            <numerusform>Incluye %n objetivo de Precaución (revíselo antes de responder):</numerusform>
            <numerusform>Incluye %n objetivos de Precaución (revíselos antes de responder):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left %n Caution targets alone (%1); name caution in --safety to clean them.</source>
        <comment>Left %n Caution target alone (%1); name caution in --safety to clean it.</comment>
        <translation>
            <numerusform>Se dejó %n objetivo de Precaución sin tocar (%1); indique caution en --safety para limpiarlo.</numerusform>
            <numerusform>Se dejaron %n objetivos de Precaución sin tocar (%1); indique caution en --safety para limpiarlos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n targets (%1) to the Recycle Bin; they take their space until the bin is emptied.</source>
        <comment>Moved %n target (%1) to the Recycle Bin; it takes its space until the bin is emptied.</comment>
        <translation>
            <numerusform>%n objetivo (%1) movido a la Papelera de reciclaje; ocupa espacio hasta que se vacíe la papelera.</numerusform>
            <numerusform>%n objetivos (%1) movidos a la Papelera de reciclaje; ocupan espacio hasta que se vacíe la papelera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n targets skipped</source>
        <comment>%n target skipped</comment>
        <translation>
            <numerusform>%n objetivo omitido</numerusform>
            <numerusform>%n objetivos omitidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <comment>%n error</comment>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errores</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::ProjectFoldersButton</name>
    <message>
        <source>Add a folder of projects</source>
        <translation>Agregar una carpeta de proyectos</translation>
    </message>
    <message>
        <source>Project folders…</source>
        <translation>Carpetas de proyectos…</translation>
    </message>
    <message>
        <source>Adds a folder to look for projects&apos; build output in, for this session, and scans again</source>
        <translation>Agrega, para esta sesión, una carpeta en la que buscar la salida de compilación de los proyectos y vuelve a analizar</translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::SorvantaApp</name>
    <message>
        <source>Space Map</source>
        <translation>Mapa del espacio</translation>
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
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Pick a drive</source>
        <translation>Elegir una unidad</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Choose folder…</source>
        <translation>Elegir carpeta…</translation>
    </message>
    <message>
        <source>Walk status</source>
        <translation>Estado de la medición</translation>
    </message>
    <message>
        <source>Where you are</source>
        <translation>Ubicación actual</translation>
    </message>
    <message>
        <source>Show only this kind</source>
        <translation>Mostrar solo este tipo</translation>
    </message>
    <message>
        <source>Kinds</source>
        <translation>Tipos</translation>
    </message>
    <message>
        <source>Every kind</source>
        <translation>Todos los tipos</translation>
    </message>
    <message>
        <source>Not changed for a year</source>
        <translation>Sin cambios desde hace un año</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>Elementos más grandes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Show in Explorer</source>
        <translation>Mostrar en el Explorador</translation>
    </message>
    <message>
        <source>Clean…</source>
        <translation>Limpiar…</translation>
    </message>
    <message>
        <source>Move to Recycle Bin…</source>
        <translation>Mover a la Papelera de reciclaje…</translation>
    </message>
    <message>
        <source>Legend and totals by kind</source>
        <translation>Leyenda y totales por tipo</translation>
    </message>
    <message>
        <source>Measuring… %1 files, %2 — %3</source>
        <translation>Midiendo… %1 archivos, %2 — %3</translation>
    </message>
    <message>
        <source>%1 — %2 free of %3</source>
        <translation>%1 — %2 libres de %3</translation>
    </message>
    <message>
        <source>Measuring %1…</source>
        <translation>Midiendo %1…</translation>
    </message>
    <message>
        <source>%1 in %2 files and %3 folders (%4 on disk)</source>
        <translation>%1 en %2 archivos y %3 carpetas (%4 en disco)</translation>
    </message>
    <message numerus="yes">
        <source>Access denied: %n folders, e.g. %1</source>
        <translation>
            <numerusform>Acceso denegado: %n carpeta, p. ej. %1</numerusform>
            <numerusform>Acceso denegado: %n carpetas, p. ej. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleaning %1…</source>
        <translation>Limpiando %1…</translation>
    </message>
    <message>
        <source>Cleaned: %1 freed</source>
        <translation>Limpieza terminada: %1 liberados</translation>
    </message>
    <message>
        <source>%1 stays: a protected folder (a drive, the profile, a known folder, the Windows or program folders) or what holds one never goes to the Recycle Bin from here.</source>
        <translation>%1 se queda: una carpeta protegida (una unidad, el perfil, una carpeta conocida, las carpetas de Windows o de programas) o lo que contenga una nunca va a la Papelera de reciclaje desde aquí.</translation>
    </message>
    <message>
        <source>Move %1 (%2) to the Recycle Bin?</source>
        <translation>¿Mover %1 (%2) a la Papelera de reciclaje?</translation>
    </message>
    <message>
        <source>Moved %1 to the Recycle Bin.</source>
        <translation>%1 se movió a la Papelera de reciclaje.</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin; left it in place: %2</source>
        <translation>No se pudo mover %1 a la Papelera de reciclaje; se dejó en su lugar: %2</translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::SpaceMapView</name>
    <message>
        <source>Space map</source>
        <translation>Mapa del espacio</translation>
    </message>
    <message>
        <source>Tiles sized by the space each item takes; the list beside it holds the same items</source>
        <translation>Mosaicos del tamaño del espacio que ocupa cada elemento; la lista de al lado contiene los mismos elementos</translation>
    </message>
    <message>
        <source>Pick a drive or a folder to see where its space went.</source>
        <translation>Elija una unidad o una carpeta para ver en qué se usa su espacio.</translation>
    </message>
</context>
</TS>
