<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AgeFilterBox</name>
    <message>
        <source>Any age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Older than 1 day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Older than 1 week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Older than 1 month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ages to offer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offer only files not changed within this time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoostTab</name>
    <message>
        <source>⚡ RUN ONE-CLICK GAME BOOST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instantly trim background process RAM, flush GPU DirectX/NVIDIA/AMD shader caches, and reset network DNS for stutter-free gaming performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🚀 GAME &amp; SYSTEM RAM BOOSTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimization diagnostics log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Optimizer Ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;Run One-Click Game Boost&apos; to optimize RAM, GPU caches, and network latency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📋 Optimization Diagnostics Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System RAM Memory: %1 Used (%2%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⏳ Optimizing Performance...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[BOOST] Starting Game Boost pipeline...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[RAM] Trimmed memory across %1 active background processes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[RAM] Reclaimed %1 of physical RAM!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[RAM] No measurable change in the physical RAM in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[GPU] Cleared %1 of compiled GPU Shader Caches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[NET] Flushed Windows DNS Resolver Cache successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[NET] The DNS resolver cache was not flushed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last boost: the DNS flush failed (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>=== BOOST COMPLETE ===</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Space &amp; Memory Reclaimed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoryModel</name>
    <message>
        <source>Total: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets</source>
        <comment>%Ln target</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <comment>%Ln item</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CategoryTree</name>
    <message>
        <source>🔎 Search targets by name, path, or extension...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search targets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safe &amp; Recommended Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ticks every target the search shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unticks every target the search shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ticks the Safe and Recommended targets the search shows and unticks its Caution ones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No targets match “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;Scan System&apos; to analyze system junk, developer caches, and browser storage.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoryView</name>
    <message>
        <source>Targets to clean</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CleanProgressModal</name>
    <message>
        <source>Preparing operation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developed by @tovelbranck ↗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleanup log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processed %1/%2 | %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <comment>%Ln item</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Would free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> | In the Recycle Bin: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[WOULD CLEAN] %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[RECYCLED] %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[CLEAN] %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ Dry Run Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dry run: %1 would be freed; nothing was deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>=== SUMMARY ===</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would be freed: %1 (dry run: nothing was deleted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✅ Cleanup Operation Complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reclaimed %1 of disk space; %2 moved to the Recycle Bin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully reclaimed %1 of disk space!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Space Reclaimed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved to the Recycle Bin: %1 (not freed until it is emptied)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped/Locked items: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[NOT RECYCLED] %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmEntry</name>
    <message>
        <source>Path: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, check before cleaning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmList</name>
    <message>
        <source>Targets to be cleaned</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmModal</name>
    <message>
        <source>🧹 Confirm System Cleanup - Sorvanta Studio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Recommended and Caution items to the Recycle Bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I confirm and want to delete the selected items listed above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel / Keep Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚡ Clean Files Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🧹 Confirm System Cleanup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developed by @tovelbranck ↗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to free up %1 of disk space</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>You have selected %Ln targets for cleanup. </source>
        <comment>You have selected %Ln target for cleanup. </comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The Safe ones will be deleted from your computer; the Recommended and Caution ones (%1) go to the Recycle Bin, where they take their space until it is emptied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files listed below will be safely deleted from your computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Includes custom app leftover folders selected by you).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreditButton</name>
    <message>
        <source>Opens %1 in the browser</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>%1&apos;s Chromium disk cache, recognised by the files Chromium writes for it. Made again as the app needs it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crash reports (memory dumps) Crashpad saved for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spotify Offline Cache &amp; Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cached songs and audio streams from Spotify.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discord Media &amp; GPU Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discord app media cache and Electron runtime cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slack App Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slack webview assets and image cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thunderbird Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web content Thunderbird downloaded for messages and its pages, and the scripts it compiled to start faster. Mail stays in the profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flatpak App Caches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cache folder of each Flatpak app. Apps make their caches again; one that keeps media for offline use downloads it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap App Caches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cache folder of each snap. Apps make their caches again; one that keeps media for offline use downloads it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Chrome web cache, script bytecode cache, and GPU shader cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chromium Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chromium web cache, script bytecode cache, and GPU shader cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft Edge Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft Edge browser HTTP cache, script cache, and shader cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mozilla Firefox Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mozilla Firefox offline web cache and media cache files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mozilla Firefox Startup Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scripts and interface files Firefox compiled to start faster. Made again on its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brave Browser Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brave privacy browser disk cache and V8 JS code cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vivaldi Browser Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vivaldi web browser cache data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NPM Package Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded NPM packages and tarballs. Automatically re-downloaded when npm install runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yarn Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yarn package manager cached tarballs and metadata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNPM Cache Store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNPM global package content addressable store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Python Pip Wheel Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cached Python wheels and PyPI HTTP download cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poetry &amp; UV Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poetry virtual environment artifact cache and UV fast-pip package cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle Build &amp; Dependency Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded Gradle JARs, transformed classes, and daemon build logs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maven Local Build Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maven local repository: downloaded dependencies, and the builds of your own projects that mvn install put there. Dependencies download again on the next build; your own builds must be built again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rust Cargo Registry Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rust cargo downloaded crate source archives and git index databases.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Build Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiled Go object files, packages, and module download archives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VS Code Caches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VS Code web cache, compiled code of past versions, and downloaded extension packages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JetBrains System Caches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indexes, logs and temporary files of each IntelliJ, PyCharm and other JetBrains IDE version. Projects are indexed again when next opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File system caches of each IntelliJ, PyCharm and other JetBrains IDE version. They hold the file contents of the IDE&apos;s Local History too, which is lost with them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NuGet Global Packages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracted NuGet packages used by .NET builds. Restored again by the next dotnet restore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NuGet HTTP Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded NuGet package files and feed responses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bun Install Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packages downloaded by bun install. Bun hard-links them into projects, so the size shown counts files that projects may share; deleting the cache frees only what no project links to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deno Module Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote modules, npm packages and compiled code cached by Deno.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Automation Browsers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser builds downloaded by Playwright and Puppeteer. Downloaded again on the next install.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cypress Binary Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cypress test runner binaries for every installed version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electron Download Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electron release archives downloaded for builds and installs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>node-gyp Headers Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node.js headers downloaded to build native addons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ccache Compiler Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cached C and C++ compiler outputs. Builds run slower until it fills again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composer Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PHP packages and metadata downloaded by Composer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnail Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cached previews of images and documents made by file managers. Made again when needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists of the fonts in your font folders that fontconfig keeps so programs start faster. Made again when a program next looks for fonts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour Conversion Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fastest pixel format conversions babl measured for GIMP and GEGL. Measured again when needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dconf Change Flag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file dconf marks when settings change, kept in the cache folder when there is no runtime folder. Your settings are kept elsewhere and stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files and folders you moved to the Trash, waiting to be permanently deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APT Package Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Package files downloaded by apt for installs and upgrades already done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>systemd Core Dumps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory images of crashed programs kept by systemd-coredump for debugging.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVIDIA OpenGL &amp; Vulkan Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiled OpenGL, Vulkan, and CUDA compute shader cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesa Shader Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiled OpenGL and Vulkan shaders of the Mesa drivers (AMD, Intel and others). Games recompile them on their next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steam Shader Pre-Caching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shaders Steam compiled or downloaded for each game. Games recompile them on their next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opera Browser Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opera web browser cache and asset storage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Google Chrome profile. Chrome fills them again as pages are visited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Google Chrome profiles. Rebuilt or downloaded again as Chrome needs them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Microsoft Edge profile. Edge fills them again as pages are visited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Microsoft Edge profiles. Rebuilt or downloaded again as Edge needs them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Brave profile. Brave fills them again as pages are visited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Brave profiles. Rebuilt or downloaded again as Brave needs them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Vivaldi profile. Vivaldi fills them again as pages are visited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Vivaldi profiles. Rebuilt or downloaded again as Vivaldi needs them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VS Code Workspace Storage &amp; Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What VS Code and its extensions keep for each folder or workspace opened: open editors, layout, extension data and chat sessions. Every workspace starts afresh without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VS Code web cache, compiled code of past versions, and extension caches. Made again as VS Code needs them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indexes, logs and temporary files of each IntelliJ, PyCharm and Android Studio version. Projects are indexed again when next opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File system caches of each IntelliJ, PyCharm and Android Studio version. They hold the file contents of the IDE&apos;s Local History too, which is lost with them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NuGet HTTP &amp; Plugin Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded NuGet package files and plugin query results. Downloaded again when a restore needs them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every NuGet package restored on this machine, unpacked. Each .NET project downloads its packages again on its next restore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packages downloaded by bun install. Downloaded again when bun install next runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote modules, npm packages and compiled code cached by Deno. Downloaded and compiled again on the next run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composer Package Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PHP package archives and repository metadata cached by Composer. Downloaded again on the next install.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node.js headers and libraries downloaded to build native addons. Downloaded again at the next native build.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electron release archives downloaded by npm installs. Downloaded again when needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playwright Test Browsers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser builds downloaded by playwright install. Tests cannot start until they are installed again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puppeteer Test Browsers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chrome and Firefox builds downloaded for Puppeteer. Scripts cannot start them until they are installed again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cypress app versions downloaded for test projects. Each project needs cypress install before its next run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradle Wrapper Distributions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Gradle versions downloaded by gradlew. Each project downloads its version again on its next build.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVIDIA DirectX Shader Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiled DirectX shader cache for NVIDIA GeForce GPUs. Automatically re-compiled by games as needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMD Radeon Shader Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiled DirectX, OpenGL, and Vulkan shader pipeline caches for AMD Radeon graphics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DirectX D3D Shader Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Universal Windows DirectX 11/12 graphics pipeline compiled shader cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intel Arc &amp; HD Graphics Shader Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiled shader cache for Intel Arc and Iris Xe graphics processors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Temporary Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary files created by running applications. Safe to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows System Temp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System-level temporary files created by Windows OS services.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Crash Dumps &amp; WER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory dump files (.dmp) and error reporting diagnostics generated during app crashes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Update Download Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded installation packages for Windows Updates already installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Prefetch Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefetch data used to speed up application launch times. Cleaning can free space but apps may launch slightly slower initially.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows System Logs &amp; Setup Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostic logs and installation history reports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Thumbnail &amp; Icon Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cached image and document thumbnail database files (thumbcache_*.db).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted files stored in the Windows Recycle Bin waiting to be permanently purged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning Cleaning Rules...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning Developer &amp; Build Caches...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning System Junk &amp; Prefetch...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning Web Browser Caches...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning Application Leftovers...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning GPU Shader Caches...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning Suspicious Temp Executables...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft Teams Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft Teams call logs, avatar cache, and temporary data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Meeting Logs &amp; Temp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom video conferencing log files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp Binary/Script: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standalone executable or script file (%1) dropped in Temporary directory. Usually leftover installer binaries or unwanted dropped scripts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp Dropped Executable Folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary folder containing executable binaries (%1+ files). Safe to purge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orphaned AppData: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orphaned AppData directory from uninstalled application &apos;%1&apos;. No matching installed app found in Windows Registry. It holds only caches, logs and temporary files, none changed for %2 days, and no installed program names it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developer Caches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser Caches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Leftovers &amp; Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspicious Temp Executables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Targets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initializing system detectors...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to clean &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept in use: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept %1 in use: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept %1 %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked file in use: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large for the Recycle Bin; left in place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin; left it in place: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not move %1 of %2 to the Recycle Bin; left it in place: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not move %1 of %2 to the Recycle Bin; left them in place: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 is too large for the Recycle Bin; left in place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 are too large for the Recycle Bin; left in place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule &apos;%1&apos; %2; left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept %1 item %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept %1 items %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEMP points at %1, which is not a temporary folder; skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 points at %2, which is not an application-data folder; its leftovers are not searched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive C</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Header</name>
    <message>
        <source>⚡ Sorvanta Studio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ADMINISTRATOR </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> USER MODE </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by @tovelbranck ↗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master System &amp; Developer Build Cache Reclaimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔍 Scan System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🧪 Dry Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🧹 Clean Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 free of %3 (%4% used)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SorvantaApp</name>
    <message>
        <source>🔍 Scan System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 currently used (%2%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorvanta Studio v2.0 - Performance &amp; Gaming Suite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Scanned Junk</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln total targets found</source>
        <comment>%Ln total target found</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Selected for Cleanup</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets selected</source>
        <comment>%Ln target selected</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: Free Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🧹 Junk &amp; Cache Cleaner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🚀 Game &amp; RAM Booster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⏳ Scanning...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln total targets found in %1s</source>
        <comment>%Ln total target found in %1s</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets selected for purge</source>
        <comment>%Ln target selected for purge</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No Targets Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check at least one item or category to clean.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🧪 Dry-Run Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🧹 System Cache Cleanup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message numerus="yes">
        <source>Clean interrupted: reclaimed %1 of disk space; %2 of %n targets were handled, the rest left untouched.</source>
        <comment>Clean interrupted: reclaimed %1 of disk space; %2 of %n target was handled, the rest left untouched.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>✅ Clean Finished! Reclaimed %1 of disk space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not everything was cleaned: %1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master System &amp; Developer Cache Cleaner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADMINISTRATOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USER MODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privilege Status: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Analysis Complete (%1s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Targets Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reclaimable Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL RECLAIMABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only files changed more than %1 ago are offered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluded: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing disk caches...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No junk caches found. System is clean!</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean (Recommended and Caution ones to the Recycle Bin) %1 across %n targets?</source>
        <comment>Are you sure you want to clean (Recommended and Caution ones to the Recycle Bin) %1 across %n target?</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to permanently delete %1 across %n targets?</source>
        <comment>Are you sure you want to permanently delete %1 across %n target?</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Cleanup cancelled by user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRY-RUN SIMULATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLEANUP TO THE RECYCLE BIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PERMANENT CLEANUP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Executing %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter Y or N</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Includes %n Caution targets (review before answering):</source>
        <comment>Includes %n Caution target (review before answering):</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left %n Caution targets alone (%1); name caution in --safety to clean them.</source>
        <comment>Left %n Caution target alone (%1); name caution in --safety to clean it.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n targets (%1) to the Recycle Bin; they take their space until the bin is emptied.</source>
        <comment>Moved %n target (%1) to the Recycle Bin; it takes its space until the bin is emptied.</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n targets skipped</source>
        <comment>%n target skipped</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <comment>%n error</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
