<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AgeFilterBox</name>
    <message>
        <source>Any age</source>
        <translation>Jedes Alter</translation>
    </message>
    <message>
        <source>Older than 1 day</source>
        <translation>Älter als 1 Tag</translation>
    </message>
    <message>
        <source>Older than 1 week</source>
        <translation>Älter als 1 Woche</translation>
    </message>
    <message>
        <source>Older than 1 month</source>
        <translation>Älter als 1 Monat</translation>
    </message>
    <message>
        <source>Age filter</source>
        <translation>Altersfilter</translation>
    </message>
    <message>
        <source>Ages to offer</source>
        <translation>Angebotene Altersstufen</translation>
    </message>
    <message>
        <source>Offer only files not changed within this time</source>
        <translation>Nur Dateien anbieten, die in dieser Zeit nicht geändert wurden</translation>
    </message>
</context>
<context>
    <name>BoostTab</name>
    <message>
        <source>⚡ RUN ONE-CLICK GAME BOOST</source>
        <translation>⚡ GAME-BOOST STARTEN</translation>
    </message>
    <message>
        <source>Instantly trim background process RAM, flush GPU DirectX/NVIDIA/AMD shader caches, and reset network DNS for stutter-free gaming performance.</source>
        <translation>Gibt sofort Arbeitsspeicher von Hintergrundprozessen frei, leert GPU-Shader-Caches (DirectX/NVIDIA/AMD) und den DNS-Cache – für ruckelfreies Spielen.</translation>
    </message>
    <message>
        <source>🚀 GAME &amp; SYSTEM RAM BOOSTER</source>
        <translation>🚀 SPIEL- &amp; ARBEITSSPEICHER-BOOSTER</translation>
    </message>
    <message>
        <source>Optimization diagnostics log</source>
        <translation>Diagnoseprotokoll der Optimierung</translation>
    </message>
    <message>
        <source>System Optimizer Ready.</source>
        <translation>Systemoptimierung bereit.</translation>
    </message>
    <message>
        <source>Click &apos;Run One-Click Game Boost&apos; to optimize RAM, GPU caches, and network latency.</source>
        <translation>Klicken Sie auf „Game-Boost starten“, um Arbeitsspeicher, GPU-Caches und Netzwerklatenz zu optimieren.</translation>
    </message>
    <message>
        <source>📋 Optimization Diagnostics Log</source>
        <translation>📋 Diagnoseprotokoll der Optimierung</translation>
    </message>
    <message>
        <source>System RAM Memory: %1 Used (%2%)</source>
        <translation>Arbeitsspeicher: %1 belegt (%2 %)</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Gesamt: %1</translation>
    </message>
    <message>
        <source>Available: %1</source>
        <translation>Verfügbar: %1</translation>
    </message>
    <message>
        <source>⏳ Optimizing Performance...</source>
        <translation>⏳ Leistung wird optimiert...</translation>
    </message>
    <message>
        <source>[BOOST] Starting Game Boost pipeline...</source>
        <translation>[BOOST] Game-Boost wird gestartet...</translation>
    </message>
    <message>
        <source>[RAM] Trimmed memory across %1 active background processes.</source>
        <translation>[RAM] Arbeitsspeicher von %1 aktiven Hintergrundprozessen verkleinert.</translation>
    </message>
    <message>
        <source>[RAM] Reclaimed %1 of physical RAM!</source>
        <translation>[RAM] %1 physischer Arbeitsspeicher freigegeben!</translation>
    </message>
    <message>
        <source>[RAM] No measurable change in the physical RAM in use.</source>
        <translation>[RAM] Keine messbare Änderung des belegten physischen Arbeitsspeichers.</translation>
    </message>
    <message>
        <source>[GPU] Cleared %1 of compiled GPU Shader Caches.</source>
        <translation>[GPU] %1 kompilierte GPU-Shader-Caches geleert.</translation>
    </message>
    <message>
        <source>[NET] Flushed Windows DNS Resolver Cache successfully.</source>
        <translation>[NET] DNS-Auflösungscache von Windows erfolgreich geleert.</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>es wurde kein Grund genannt</translation>
    </message>
    <message>
        <source>[NET] The DNS resolver cache was not flushed: %1.</source>
        <translation>[NET] Der DNS-Auflösungscache wurde nicht geleert: %1.</translation>
    </message>
    <message>
        <source>Last boost: the DNS flush failed (%1).</source>
        <translation>Letzter Boost: Leeren des DNS-Caches fehlgeschlagen (%1).</translation>
    </message>
    <message>
        <source>=== BOOST COMPLETE ===</source>
        <translation>=== BOOST ABGESCHLOSSEN ===</translation>
    </message>
    <message>
        <source>Total Space &amp; Memory Reclaimed: %1</source>
        <translation>Insgesamt freigegebener Speicherplatz und Arbeitsspeicher: %1</translation>
    </message>
</context>
<context>
    <name>TargetListModel</name>
    <message>
        <source>Total: %1 (%2)</source>
        <translation>Gesamt: %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets</source>
        <comment>%Ln target</comment>
        <translation>
            <numerusform>%Ln Ziel</numerusform>
            <numerusform>%Ln Ziele</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <comment>%Ln item</comment>
        <translation>
            <numerusform>%Ln Element</numerusform>
            <numerusform>%Ln Elemente</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanerTab</name>
    <message>
        <source>🔎 Search targets by name, path, or extension...</source>
        <translation>🔎 Ziele nach Name, Pfad oder Erweiterung suchen...</translation>
    </message>
    <message>
        <source>Search targets</source>
        <translation>Ziele durchsuchen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Safe &amp; Recommended Only</source>
        <translation>Nur sichere &amp; empfohlene</translation>
    </message>
    <message>
        <source>Ticks every target the search shows</source>
        <translation>Markiert jedes Ziel, das die Suche zeigt</translation>
    </message>
    <message>
        <source>Unticks every target the search shows</source>
        <translation>Hebt die Markierung jedes Ziels auf, das die Suche zeigt</translation>
    </message>
    <message>
        <source>Ticks the Safe and Recommended targets the search shows and unticks its Caution ones</source>
        <translation>Markiert die sicheren und empfohlenen Ziele der Suche und hebt die Markierung ihrer Vorsicht-Ziele auf</translation>
    </message>
    <message>
        <source>No targets match “%1”</source>
        <translation>Keine Ziele passen zu „%1“</translation>
    </message>
    <message>
        <source>Click &apos;Scan System&apos; to analyze system junk, developer caches, and browser storage.</source>
        <translation>Klicken Sie auf „System scannen“, um Systemdatenmüll, Entwickler-Caches und Browserspeicher zu analysieren.</translation>
    </message>
</context>
<context>
    <name>CategoryView</name>
    <message>
        <source>Targets to clean</source>
        <translation>Zu bereinigende Ziele</translation>
    </message>
</context>
<context>
    <name>CleanProgressModal</name>
    <message>
        <source>Preparing operation...</source>
        <translation>Vorgang wird vorbereitet...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Developed by @tovelbranck ↗</source>
        <translation>Entwickelt von @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Cleanup log</source>
        <translation>Bereinigungsprotokoll</translation>
    </message>
    <message>
        <source>Processed %1/%2 | %3: %4</source>
        <translation>Verarbeitet %1/%2 | %3: %4</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <comment>%Ln item</comment>
        <translation>
            <numerusform>%Ln Element</numerusform>
            <numerusform>%Ln Elemente</numerusform>
        </translation>
    </message>
    <message>
        <source>Would free</source>
        <translation>Würde freigeben</translation>
    </message>
    <message>
        <source>Freed</source>
        <translation>Freigegeben</translation>
    </message>
    <message>
        <source> | In the Recycle Bin: %1</source>
        <translation> | Im Papierkorb: %1</translation>
    </message>
    <message>
        <source>[WOULD CLEAN] %1</source>
        <translation>[WÜRDE BEREINIGEN] %1</translation>
    </message>
    <message>
        <source>[RECYCLED] %1</source>
        <translation>[IN DEN PAPIERKORB] %1</translation>
    </message>
    <message>
        <source>[CLEAN] %1</source>
        <translation>[BEREINIGT] %1</translation>
    </message>
    <message>
        <source>✅ Dry Run Complete</source>
        <translation>✅ Probelauf abgeschlossen</translation>
    </message>
    <message>
        <source>Dry run: %1 would be freed; nothing was deleted</source>
        <translation>Probelauf: %1 würden freigegeben; nichts wurde gelöscht</translation>
    </message>
    <message>
        <source>=== SUMMARY ===</source>
        <translation>=== ZUSAMMENFASSUNG ===</translation>
    </message>
    <message>
        <source>Would be freed: %1 (dry run: nothing was deleted)</source>
        <translation>Würde freigegeben: %1 (Probelauf: nichts wurde gelöscht)</translation>
    </message>
    <message>
        <source>✅ Cleanup Operation Complete!</source>
        <translation>✅ Bereinigung abgeschlossen!</translation>
    </message>
    <message>
        <source>Reclaimed %1 of disk space; %2 moved to the Recycle Bin.</source>
        <translation>%1 Speicherplatz freigegeben; %2 in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>Successfully reclaimed %1 of disk space!</source>
        <translation>Erfolgreich %1 Speicherplatz freigegeben!</translation>
    </message>
    <message>
        <source>Total Space Reclaimed: %1</source>
        <translation>Insgesamt freigegebener Speicherplatz: %1</translation>
    </message>
    <message>
        <source>Moved to the Recycle Bin: %1 (not freed until it is emptied)</source>
        <translation>In den Papierkorb verschoben: %1 (erst nach dem Leeren frei)</translation>
    </message>
    <message>
        <source>Skipped/Locked items: %1</source>
        <translation>Übersprungene/gesperrte Elemente: %1</translation>
    </message>
    <message>
        <source>[NOT RECYCLED] %1</source>
        <translation>[NICHT IM PAPIERKORB] %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>ConfirmEntry</name>
    <message>
        <source>Path: %1</source>
        <translation>Pfad: %1</translation>
    </message>
    <message>
        <source>, check before cleaning</source>
        <translation>, vor dem Bereinigen prüfen</translation>
    </message>
</context>
<context>
    <name>ConfirmList</name>
    <message>
        <source>Targets to be cleaned</source>
        <translation>Zu bereinigende Ziele</translation>
    </message>
</context>
<context>
    <name>ConfirmModal</name>
    <message>
        <source>🧹 Confirm System Cleanup - Sorvanta Studio</source>
        <translation>🧹 Systembereinigung bestätigen – Sorvanta Studio</translation>
    </message>
    <message>
        <source>Move Recommended and Caution items to the Recycle Bin</source>
        <translation>Empfohlene und Vorsicht-Elemente in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>I confirm and want to delete the selected items listed above.</source>
        <translation>Ich bestätige und möchte die oben aufgeführten ausgewählten Elemente löschen.</translation>
    </message>
    <message>
        <source>Cancel / Keep Files</source>
        <translation>Abbrechen / Dateien behalten</translation>
    </message>
    <message>
        <source>⚡ Clean Files Now</source>
        <translation>⚡ Dateien jetzt bereinigen</translation>
    </message>
    <message>
        <source>🧹 Confirm System Cleanup</source>
        <translation>🧹 Systembereinigung bestätigen</translation>
    </message>
    <message>
        <source>Developed by @tovelbranck ↗</source>
        <translation>Entwickelt von @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Ready to free up %1 of disk space</source>
        <translation>Bereit, %1 Speicherplatz freizugeben</translation>
    </message>
    <message numerus="yes">
        <source>You have selected %Ln targets for cleanup. </source>
        <comment>You have selected %Ln target for cleanup. </comment>
        <translation>
            <numerusform>Sie haben %Ln Ziel zur Bereinigung ausgewählt. </numerusform>
            <numerusform>Sie haben %Ln Ziele zur Bereinigung ausgewählt. </numerusform>
        </translation>
    </message>
    <message>
        <source>The Safe ones will be deleted from your computer; the Recommended and Caution ones (%1) go to the Recycle Bin, where they take their space until it is emptied.</source>
        <translation>Die sicheren werden von Ihrem Computer gelöscht; die empfohlenen und Vorsicht-Ziele (%1) kommen in den Papierkorb, wo sie Speicherplatz belegen, bis er geleert wird.</translation>
    </message>
    <message>
        <source>The files listed below will be safely deleted from your computer.</source>
        <translation>Die unten aufgeführten Dateien werden sicher von Ihrem Computer gelöscht.</translation>
    </message>
    <message>
        <source> (Includes custom app leftover folders selected by you).</source>
        <translation> (Enthält von Ihnen ausgewählte Ordner mit App-Rückständen.)</translation>
    </message>
</context>
<context>
    <name>CreditButton</name>
    <message>
        <source>Opens %1 in the browser</source>
        <translation>Öffnet %1 im Browser</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>%1&apos;s Chromium disk cache, recognised by the files Chromium writes for it. Made again as the app needs it.</source>
        <translation>Chromium-Datenträgercache von %1, erkannt an den Dateien, die Chromium dafür schreibt. Wird neu erstellt, wenn die App ihn braucht.</translation>
    </message>
    <message>
        <source>Crash reports (memory dumps) Crashpad saved for %1.</source>
        <translation>Absturzberichte (Speicherabbilder), die Crashpad für %1 gespeichert hat.</translation>
    </message>
    <message>
        <source>Spotify Offline Cache &amp; Data</source>
        <translation>Spotify-Offline-Cache &amp; -Daten</translation>
    </message>
    <message>
        <source>Cached songs and audio streams from Spotify.</source>
        <translation>Zwischengespeicherte Titel und Audiostreams von Spotify.</translation>
    </message>
    <message>
        <source>Discord Media &amp; GPU Cache</source>
        <translation>Discord-Medien- &amp; GPU-Cache</translation>
    </message>
    <message>
        <source>Discord app media cache and Electron runtime cache.</source>
        <translation>Medien-Cache der Discord-App und Cache der Electron-Laufzeit.</translation>
    </message>
    <message>
        <source>Slack App Cache</source>
        <translation>Slack-App-Cache</translation>
    </message>
    <message>
        <source>Slack webview assets and image cache.</source>
        <translation>Webview-Ressourcen und Bildcache von Slack.</translation>
    </message>
    <message>
        <source>Thunderbird Cache</source>
        <translation>Thunderbird-Cache</translation>
    </message>
    <message>
        <source>Web content Thunderbird downloaded for messages and its pages, and the scripts it compiled to start faster. Mail stays in the profile.</source>
        <translation>Webinhalte, die Thunderbird für Nachrichten und seine Seiten heruntergeladen hat, und die Skripte, die es für einen schnelleren Start kompiliert hat. E-Mails bleiben im Profil.</translation>
    </message>
    <message>
        <source>Flatpak App Caches</source>
        <translation>Flatpak-App-Caches</translation>
    </message>
    <message>
        <source>The cache folder of each Flatpak app. Apps make their caches again; one that keeps media for offline use downloads it again.</source>
        <translation>Der Cache-Ordner jeder Flatpak-App. Apps erstellen ihre Caches neu; eine App, die Medien für die Offline-Nutzung vorhält, lädt sie erneut herunter.</translation>
    </message>
    <message>
        <source>Snap App Caches</source>
        <translation>Snap-App-Caches</translation>
    </message>
    <message>
        <source>The cache folder of each snap. Apps make their caches again; one that keeps media for offline use downloads it again.</source>
        <translation>Der Cache-Ordner jedes Snaps. Apps erstellen ihre Caches neu; eine App, die Medien für die Offline-Nutzung vorhält, lädt sie erneut herunter.</translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation>Google Chrome-Cache</translation>
    </message>
    <message>
        <source>Google Chrome web cache, script bytecode cache, and GPU shader cache.</source>
        <translation>Web-Cache, Skript-Bytecode-Cache und GPU-Shader-Cache von Google Chrome.</translation>
    </message>
    <message>
        <source>Chromium Cache</source>
        <translation>Chromium-Cache</translation>
    </message>
    <message>
        <source>Chromium web cache, script bytecode cache, and GPU shader cache.</source>
        <translation>Web-Cache, Skript-Bytecode-Cache und GPU-Shader-Cache von Chromium.</translation>
    </message>
    <message>
        <source>Microsoft Edge Cache</source>
        <translation>Microsoft Edge-Cache</translation>
    </message>
    <message>
        <source>Microsoft Edge browser HTTP cache, script cache, and shader cache.</source>
        <translation>HTTP-Cache, Skript-Cache und Shader-Cache des Browsers Microsoft Edge.</translation>
    </message>
    <message>
        <source>Mozilla Firefox Cache</source>
        <translation>Mozilla Firefox-Cache</translation>
    </message>
    <message>
        <source>Mozilla Firefox offline web cache and media cache files.</source>
        <translation>Offline-Web-Cache und Medien-Cache-Dateien von Mozilla Firefox.</translation>
    </message>
    <message>
        <source>Mozilla Firefox Startup Cache</source>
        <translation>Mozilla Firefox-Startcache</translation>
    </message>
    <message>
        <source>Scripts and interface files Firefox compiled to start faster. Made again on its next start.</source>
        <translation>Skripte und Oberflächendateien, die Firefox für einen schnelleren Start kompiliert hat. Werden beim nächsten Start neu erstellt.</translation>
    </message>
    <message>
        <source>Brave Browser Cache</source>
        <translation>Brave-Browser-Cache</translation>
    </message>
    <message>
        <source>Brave privacy browser disk cache and V8 JS code cache.</source>
        <translation>Datenträgercache und V8-JS-Code-Cache des Browsers Brave.</translation>
    </message>
    <message>
        <source>Vivaldi Browser Cache</source>
        <translation>Vivaldi-Browser-Cache</translation>
    </message>
    <message>
        <source>Vivaldi web browser cache data.</source>
        <translation>Cache-Daten des Webbrowsers Vivaldi.</translation>
    </message>
    <message>
        <source>NPM Package Cache</source>
        <translation>NPM-Paketcache</translation>
    </message>
    <message>
        <source>Downloaded NPM packages and tarballs. Automatically re-downloaded when npm install runs.</source>
        <translation>Heruntergeladene NPM-Pakete und Tarballs. Werden bei npm install automatisch erneut heruntergeladen.</translation>
    </message>
    <message>
        <source>Yarn Cache</source>
        <translation>Yarn-Cache</translation>
    </message>
    <message>
        <source>Yarn package manager cached tarballs and metadata.</source>
        <translation>Zwischengespeicherte Tarballs und Metadaten des Paketmanagers Yarn.</translation>
    </message>
    <message>
        <source>PNPM Cache Store</source>
        <translation>PNPM-Cache-Speicher</translation>
    </message>
    <message>
        <source>PNPM global package content addressable store.</source>
        <translation>Globaler, inhaltsadressierter Paketspeicher von PNPM.</translation>
    </message>
    <message>
        <source>Python Pip Wheel Cache</source>
        <translation>Python-Pip-Wheel-Cache</translation>
    </message>
    <message>
        <source>Cached Python wheels and PyPI HTTP download cache.</source>
        <translation>Zwischengespeicherte Python-Wheels und HTTP-Download-Cache von PyPI.</translation>
    </message>
    <message>
        <source>Poetry &amp; UV Cache</source>
        <translation>Poetry- &amp; UV-Cache</translation>
    </message>
    <message>
        <source>Poetry virtual environment artifact cache and UV fast-pip package cache.</source>
        <translation>Artefakt-Cache der virtuellen Umgebungen von Poetry und Paketcache von UV.</translation>
    </message>
    <message>
        <source>Gradle Build &amp; Dependency Cache</source>
        <translation>Gradle-Build- &amp; Abhängigkeitscache</translation>
    </message>
    <message>
        <source>Downloaded Gradle JARs, transformed classes, and daemon build logs.</source>
        <translation>Heruntergeladene Gradle-JARs, transformierte Klassen und Build-Protokolle des Daemons.</translation>
    </message>
    <message>
        <source>Maven Local Build Cache</source>
        <translation>Lokaler Maven-Build-Cache</translation>
    </message>
    <message>
        <source>Maven local repository: downloaded dependencies, and the builds of your own projects that mvn install put there. Dependencies download again on the next build; your own builds must be built again.</source>
        <translation>Lokales Maven-Repository: heruntergeladene Abhängigkeiten und die Builds Ihrer eigenen Projekte, die mvn install dort abgelegt hat. Abhängigkeiten werden beim nächsten Build erneut heruntergeladen; Ihre eigenen Builds müssen neu gebaut werden.</translation>
    </message>
    <message>
        <source>Rust Cargo Registry Cache</source>
        <translation>Rust-Cargo-Registry-Cache</translation>
    </message>
    <message>
        <source>Rust cargo downloaded crate source archives and git index databases.</source>
        <translation>Von Cargo heruntergeladene Crate-Quellarchive und Git-Indexdatenbanken.</translation>
    </message>
    <message>
        <source>Go Build Cache</source>
        <translation>Go-Build-Cache</translation>
    </message>
    <message>
        <source>Compiled Go object files, packages, and module download archives.</source>
        <translation>Kompilierte Go-Objektdateien, Pakete und heruntergeladene Modularchive.</translation>
    </message>
    <message>
        <source>VS Code Caches</source>
        <translation>VS Code-Caches</translation>
    </message>
    <message>
        <source>VS Code web cache, compiled code of past versions, and downloaded extension packages.</source>
        <translation>Web-Cache von VS Code, kompilierter Code früherer Versionen und heruntergeladene Erweiterungspakete.</translation>
    </message>
    <message>
        <source>JetBrains System Caches</source>
        <translation>JetBrains-Systemcaches</translation>
    </message>
    <message>
        <source>Indexes, logs and temporary files of each IntelliJ, PyCharm and other JetBrains IDE version. Projects are indexed again when next opened.</source>
        <translation>Indizes, Protokolle und temporäre Dateien jeder Version von IntelliJ, PyCharm und anderen JetBrains-IDEs. Projekte werden beim nächsten Öffnen neu indiziert.</translation>
    </message>
    <message>
        <source>File system caches of each IntelliJ, PyCharm and other JetBrains IDE version. They hold the file contents of the IDE&apos;s Local History too, which is lost with them.</source>
        <translation>Dateisystem-Caches jeder Version von IntelliJ, PyCharm und anderen JetBrains-IDEs. Sie enthalten auch die Dateiinhalte der Local History der IDE, die mit ihnen verloren geht.</translation>
    </message>
    <message>
        <source>NuGet Global Packages</source>
        <translation>Globale NuGet-Pakete</translation>
    </message>
    <message>
        <source>Extracted NuGet packages used by .NET builds. Restored again by the next dotnet restore.</source>
        <translation>Entpackte NuGet-Pakete für .NET-Builds. Werden beim nächsten dotnet restore wiederhergestellt.</translation>
    </message>
    <message>
        <source>NuGet HTTP Cache</source>
        <translation>NuGet-HTTP-Cache</translation>
    </message>
    <message>
        <source>Downloaded NuGet package files and feed responses.</source>
        <translation>Heruntergeladene NuGet-Paketdateien und Feed-Antworten.</translation>
    </message>
    <message>
        <source>Bun Install Cache</source>
        <translation>Bun-Installationscache</translation>
    </message>
    <message>
        <source>Packages downloaded by bun install. Bun hard-links them into projects, so the size shown counts files that projects may share; deleting the cache frees only what no project links to.</source>
        <translation>Von bun install heruntergeladene Pakete. Bun verknüpft sie per Hardlink in Projekte, daher zählt die angezeigte Größe Dateien, die Projekte teilen können; das Löschen des Caches gibt nur frei, worauf kein Projekt verweist.</translation>
    </message>
    <message>
        <source>Deno Module Cache</source>
        <translation>Deno-Modulcache</translation>
    </message>
    <message>
        <source>Remote modules, npm packages and compiled code cached by Deno.</source>
        <translation>Von Deno zwischengespeicherte Remote-Module, npm-Pakete und kompilierter Code.</translation>
    </message>
    <message>
        <source>Test Automation Browsers</source>
        <translation>Browser für Testautomatisierung</translation>
    </message>
    <message>
        <source>Browser builds downloaded by Playwright and Puppeteer. Downloaded again on the next install.</source>
        <translation>Von Playwright und Puppeteer heruntergeladene Browser-Builds. Werden bei der nächsten Installation erneut heruntergeladen.</translation>
    </message>
    <message>
        <source>Cypress Binary Cache</source>
        <translation>Cypress-Binärcache</translation>
    </message>
    <message>
        <source>Cypress test runner binaries for every installed version.</source>
        <translation>Binärdateien des Cypress-Testrunners für jede installierte Version.</translation>
    </message>
    <message>
        <source>Electron Download Cache</source>
        <translation>Electron-Download-Cache</translation>
    </message>
    <message>
        <source>Electron release archives downloaded for builds and installs.</source>
        <translation>Für Builds und Installationen heruntergeladene Electron-Release-Archive.</translation>
    </message>
    <message>
        <source>node-gyp Headers Cache</source>
        <translation>node-gyp-Header-Cache</translation>
    </message>
    <message>
        <source>Node.js headers downloaded to build native addons.</source>
        <translation>Heruntergeladene Node.js-Header zum Bauen nativer Add-ons.</translation>
    </message>
    <message>
        <source>ccache Compiler Cache</source>
        <translation>ccache-Compilercache</translation>
    </message>
    <message>
        <source>Cached C and C++ compiler outputs. Builds run slower until it fills again.</source>
        <translation>Zwischengespeicherte Ausgaben des C- und C++-Compilers. Builds laufen langsamer, bis er sich wieder füllt.</translation>
    </message>
    <message>
        <source>Composer Cache</source>
        <translation>Composer-Cache</translation>
    </message>
    <message>
        <source>PHP packages and metadata downloaded by Composer.</source>
        <translation>Von Composer heruntergeladene PHP-Pakete und Metadaten.</translation>
    </message>
    <message>
        <source>Thumbnail Cache</source>
        <translation>Miniaturansichten-Cache</translation>
    </message>
    <message>
        <source>Cached previews of images and documents made by file managers. Made again when needed.</source>
        <translation>Von Dateimanagern erstellte Vorschaubilder von Bildern und Dokumenten. Werden bei Bedarf neu erstellt.</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <translation>Schriftarten-Cache</translation>
    </message>
    <message>
        <source>Lists of the fonts in your font folders that fontconfig keeps so programs start faster. Made again when a program next looks for fonts.</source>
        <translation>Listen der Schriftarten in Ihren Schriftartordnern, die fontconfig für einen schnelleren Programmstart führt. Werden neu erstellt, wenn ein Programm das nächste Mal Schriftarten sucht.</translation>
    </message>
    <message>
        <source>Colour Conversion Cache</source>
        <translation>Farbkonvertierungscache</translation>
    </message>
    <message>
        <source>The fastest pixel format conversions babl measured for GIMP and GEGL. Measured again when needed.</source>
        <translation>Die schnellsten Pixelformat-Umwandlungen, die babl für GIMP und GEGL gemessen hat. Werden bei Bedarf neu gemessen.</translation>
    </message>
    <message>
        <source>dconf Change Flag</source>
        <translation>dconf-Änderungsmarke</translation>
    </message>
    <message>
        <source>The file dconf marks when settings change, kept in the cache folder when there is no runtime folder. Your settings are kept elsewhere and stay.</source>
        <translation>Die Datei, die dconf bei geänderten Einstellungen markiert; sie liegt im Cache-Ordner, wenn es keinen Laufzeitordner gibt. Ihre Einstellungen liegen anderswo und bleiben erhalten.</translation>
    </message>
    <message>
        <source>Files and folders you moved to the Trash, waiting to be permanently deleted.</source>
        <translation>Dateien und Ordner, die Sie in den Papierkorb verschoben haben und die auf das endgültige Löschen warten.</translation>
    </message>
    <message>
        <source>APT Package Downloads</source>
        <translation>APT-Paketdownloads</translation>
    </message>
    <message>
        <source>Package files downloaded by apt for installs and upgrades already done.</source>
        <translation>Von apt heruntergeladene Paketdateien bereits erfolgter Installationen und Aktualisierungen.</translation>
    </message>
    <message>
        <source>systemd Core Dumps</source>
        <translation>systemd-Speicherabbilder</translation>
    </message>
    <message>
        <source>Memory images of crashed programs kept by systemd-coredump for debugging.</source>
        <translation>Speicherabbilder abgestürzter Programme, die systemd-coredump zur Fehlersuche aufbewahrt.</translation>
    </message>
    <message>
        <source>NVIDIA OpenGL &amp; Vulkan Cache</source>
        <translation>NVIDIA-OpenGL- &amp; Vulkan-Cache</translation>
    </message>
    <message>
        <source>Compiled OpenGL, Vulkan, and CUDA compute shader cache.</source>
        <translation>Cache kompilierter OpenGL-, Vulkan- und CUDA-Compute-Shader.</translation>
    </message>
    <message>
        <source>Mesa Shader Cache</source>
        <translation>Mesa-Shader-Cache</translation>
    </message>
    <message>
        <source>Compiled OpenGL and Vulkan shaders of the Mesa drivers (AMD, Intel and others). Games recompile them on their next start.</source>
        <translation>Kompilierte OpenGL- und Vulkan-Shader der Mesa-Treiber (AMD, Intel und andere). Spiele kompilieren sie beim nächsten Start neu.</translation>
    </message>
    <message>
        <source>Steam Shader Pre-Caching</source>
        <translation>Steam-Shader-Vorabspeicherung</translation>
    </message>
    <message>
        <source>Shaders Steam compiled or downloaded for each game. Games recompile them on their next start.</source>
        <translation>Shader, die Steam für jedes Spiel kompiliert oder heruntergeladen hat. Spiele kompilieren sie beim nächsten Start neu.</translation>
    </message>
    <message>
        <source>Opera Browser Cache</source>
        <translation>Opera-Browser-Cache</translation>
    </message>
    <message>
        <source>Opera web browser cache and asset storage.</source>
        <translation>Cache und Ressourcenspeicher des Webbrowsers Opera.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Google Chrome profile. Chrome fills them again as pages are visited.</source>
        <translation>Web-, Skript- und GPU-Shader-Caches jedes Google Chrome-Profils. Chrome füllt sie beim Besuch von Seiten wieder.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Google Chrome profiles. Rebuilt or downloaded again as Chrome needs them.</source>
        <translation>GPU-Shader-Caches und heruntergeladene Komponentenupdates, die alle Google Chrome-Profile teilen. Werden neu erstellt oder heruntergeladen, wenn Chrome sie braucht.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Microsoft Edge profile. Edge fills them again as pages are visited.</source>
        <translation>Web-, Skript- und GPU-Shader-Caches jedes Microsoft Edge-Profils. Edge füllt sie beim Besuch von Seiten wieder.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Microsoft Edge profiles. Rebuilt or downloaded again as Edge needs them.</source>
        <translation>GPU-Shader-Caches und heruntergeladene Komponentenupdates, die alle Microsoft Edge-Profile teilen. Werden neu erstellt oder heruntergeladen, wenn Edge sie braucht.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Brave profile. Brave fills them again as pages are visited.</source>
        <translation>Web-, Skript- und GPU-Shader-Caches jedes Brave-Profils. Brave füllt sie beim Besuch von Seiten wieder.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Brave profiles. Rebuilt or downloaded again as Brave needs them.</source>
        <translation>GPU-Shader-Caches und heruntergeladene Komponentenupdates, die alle Brave-Profile teilen. Werden neu erstellt oder heruntergeladen, wenn Brave sie braucht.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Vivaldi profile. Vivaldi fills them again as pages are visited.</source>
        <translation>Web-, Skript- und GPU-Shader-Caches jedes Vivaldi-Profils. Vivaldi füllt sie beim Besuch von Seiten wieder.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Vivaldi profiles. Rebuilt or downloaded again as Vivaldi needs them.</source>
        <translation>GPU-Shader-Caches und heruntergeladene Komponentenupdates, die alle Vivaldi-Profile teilen. Werden neu erstellt oder heruntergeladen, wenn Vivaldi sie braucht.</translation>
    </message>
    <message>
        <source>VS Code Workspace Storage &amp; Cache</source>
        <translation>VS Code-Arbeitsbereichsspeicher &amp; -Cache</translation>
    </message>
    <message>
        <source>What VS Code and its extensions keep for each folder or workspace opened: open editors, layout, extension data and chat sessions. Every workspace starts afresh without it.</source>
        <translation>Was VS Code und seine Erweiterungen für jeden geöffneten Ordner oder Arbeitsbereich aufbewahren: geöffnete Editoren, Layout, Erweiterungsdaten und Chatsitzungen. Ohne sie beginnt jeder Arbeitsbereich von vorn.</translation>
    </message>
    <message>
        <source>VS Code web cache, compiled code of past versions, and extension caches. Made again as VS Code needs them.</source>
        <translation>Web-Cache von VS Code, kompilierter Code früherer Versionen und Erweiterungscaches. Werden neu erstellt, wenn VS Code sie braucht.</translation>
    </message>
    <message>
        <source>Indexes, logs and temporary files of each IntelliJ, PyCharm and Android Studio version. Projects are indexed again when next opened.</source>
        <translation>Indizes, Protokolle und temporäre Dateien jeder Version von IntelliJ, PyCharm und Android Studio. Projekte werden beim nächsten Öffnen neu indiziert.</translation>
    </message>
    <message>
        <source>File system caches of each IntelliJ, PyCharm and Android Studio version. They hold the file contents of the IDE&apos;s Local History too, which is lost with them.</source>
        <translation>Dateisystem-Caches jeder Version von IntelliJ, PyCharm und Android Studio. Sie enthalten auch die Dateiinhalte der Local History der IDE, die mit ihnen verloren geht.</translation>
    </message>
    <message>
        <source>NuGet HTTP &amp; Plugin Cache</source>
        <translation>NuGet-HTTP- &amp; Plug-in-Cache</translation>
    </message>
    <message>
        <source>Downloaded NuGet package files and plugin query results. Downloaded again when a restore needs them.</source>
        <translation>Heruntergeladene NuGet-Paketdateien und Ergebnisse von Plug-in-Abfragen. Werden erneut heruntergeladen, wenn eine Wiederherstellung sie braucht.</translation>
    </message>
    <message>
        <source>Every NuGet package restored on this machine, unpacked. Each .NET project downloads its packages again on its next restore.</source>
        <translation>Jedes auf diesem Computer wiederhergestellte NuGet-Paket, entpackt. Jedes .NET-Projekt lädt seine Pakete bei der nächsten Wiederherstellung erneut herunter.</translation>
    </message>
    <message>
        <source>Packages downloaded by bun install. Downloaded again when bun install next runs.</source>
        <translation>Von bun install heruntergeladene Pakete. Werden beim nächsten bun install erneut heruntergeladen.</translation>
    </message>
    <message>
        <source>Remote modules, npm packages and compiled code cached by Deno. Downloaded and compiled again on the next run.</source>
        <translation>Von Deno zwischengespeicherte Remote-Module, npm-Pakete und kompilierter Code. Werden beim nächsten Lauf erneut heruntergeladen und kompiliert.</translation>
    </message>
    <message>
        <source>Composer Package Cache</source>
        <translation>Composer-Paketcache</translation>
    </message>
    <message>
        <source>PHP package archives and repository metadata cached by Composer. Downloaded again on the next install.</source>
        <translation>Von Composer zwischengespeicherte PHP-Paketarchive und Repository-Metadaten. Werden bei der nächsten Installation erneut heruntergeladen.</translation>
    </message>
    <message>
        <source>Node.js headers and libraries downloaded to build native addons. Downloaded again at the next native build.</source>
        <translation>Heruntergeladene Node.js-Header und -Bibliotheken zum Bauen nativer Add-ons. Werden beim nächsten nativen Build erneut heruntergeladen.</translation>
    </message>
    <message>
        <source>Electron release archives downloaded by npm installs. Downloaded again when needed.</source>
        <translation>Von npm-Installationen heruntergeladene Electron-Release-Archive. Werden bei Bedarf erneut heruntergeladen.</translation>
    </message>
    <message>
        <source>Playwright Test Browsers</source>
        <translation>Playwright-Testbrowser</translation>
    </message>
    <message>
        <source>Browser builds downloaded by playwright install. Tests cannot start until they are installed again.</source>
        <translation>Von playwright install heruntergeladene Browser-Builds. Tests starten erst, wenn sie erneut installiert sind.</translation>
    </message>
    <message>
        <source>Puppeteer Test Browsers</source>
        <translation>Puppeteer-Testbrowser</translation>
    </message>
    <message>
        <source>Chrome and Firefox builds downloaded for Puppeteer. Scripts cannot start them until they are installed again.</source>
        <translation>Für Puppeteer heruntergeladene Chrome- und Firefox-Builds. Skripte können sie erst starten, wenn sie erneut installiert sind.</translation>
    </message>
    <message>
        <source>Cypress app versions downloaded for test projects. Each project needs cypress install before its next run.</source>
        <translation>Für Testprojekte heruntergeladene Cypress-Versionen. Jedes Projekt braucht vor dem nächsten Lauf cypress install.</translation>
    </message>
    <message>
        <source>Gradle Wrapper Distributions</source>
        <translation>Gradle-Wrapper-Distributionen</translation>
    </message>
    <message>
        <source>Whole Gradle versions downloaded by gradlew. Each project downloads its version again on its next build.</source>
        <translation>Von gradlew heruntergeladene vollständige Gradle-Versionen. Jedes Projekt lädt seine Version beim nächsten Build erneut herunter.</translation>
    </message>
    <message>
        <source>NVIDIA DirectX Shader Cache</source>
        <translation>NVIDIA-DirectX-Shader-Cache</translation>
    </message>
    <message>
        <source>Compiled DirectX shader cache for NVIDIA GeForce GPUs. Automatically re-compiled by games as needed.</source>
        <translation>Cache kompilierter DirectX-Shader für NVIDIA-GeForce-GPUs. Wird von Spielen bei Bedarf automatisch neu kompiliert.</translation>
    </message>
    <message>
        <source>AMD Radeon Shader Cache</source>
        <translation>AMD-Radeon-Shader-Cache</translation>
    </message>
    <message>
        <source>Compiled DirectX, OpenGL, and Vulkan shader pipeline caches for AMD Radeon graphics.</source>
        <translation>Kompilierte DirectX-, OpenGL- und Vulkan-Shader-Pipeline-Caches für AMD-Radeon-Grafik.</translation>
    </message>
    <message>
        <source>DirectX D3D Shader Cache</source>
        <translation>DirectX-D3D-Shader-Cache</translation>
    </message>
    <message>
        <source>Universal Windows DirectX 11/12 graphics pipeline compiled shader cache.</source>
        <translation>Windows-weiter Cache kompilierter Shader der DirectX-11/12-Grafikpipeline.</translation>
    </message>
    <message>
        <source>Intel Arc &amp; HD Graphics Shader Cache</source>
        <translation>Intel-Arc- &amp; HD-Graphics-Shader-Cache</translation>
    </message>
    <message>
        <source>Compiled shader cache for Intel Arc and Iris Xe graphics processors.</source>
        <translation>Cache kompilierter Shader für Intel-Arc- und Iris-Xe-Grafikprozessoren.</translation>
    </message>
    <message>
        <source>User Temporary Files</source>
        <translation>Temporäre Dateien des Benutzers</translation>
    </message>
    <message>
        <source>Temporary files created by running applications. Safe to remove.</source>
        <translation>Temporäre Dateien, die laufende Anwendungen erstellt haben. Können sicher entfernt werden.</translation>
    </message>
    <message>
        <source>Windows System Temp</source>
        <translation>Temporäre Windows-Systemdateien</translation>
    </message>
    <message>
        <source>System-level temporary files created by Windows OS services.</source>
        <translation>Temporäre Systemdateien, die Dienste des Windows-Betriebssystems erstellt haben.</translation>
    </message>
    <message>
        <source>Windows Crash Dumps &amp; WER</source>
        <translation>Windows-Absturzabbilder &amp; WER</translation>
    </message>
    <message>
        <source>Memory dump files (.dmp) and error reporting diagnostics generated during app crashes.</source>
        <translation>Speicherabbilddateien (.dmp) und Diagnosedaten der Fehlerberichterstattung aus App-Abstürzen.</translation>
    </message>
    <message>
        <source>Windows Update Download Cache</source>
        <translation>Download-Cache von Windows Update</translation>
    </message>
    <message>
        <source>Downloaded installation packages for Windows Updates already installed.</source>
        <translation>Heruntergeladene Installationspakete bereits installierter Windows-Updates.</translation>
    </message>
    <message>
        <source>Windows Prefetch Cache</source>
        <translation>Windows-Prefetch-Cache</translation>
    </message>
    <message>
        <source>Prefetch data used to speed up application launch times. Cleaning can free space but apps may launch slightly slower initially.</source>
        <translation>Prefetch-Daten, die den Start von Anwendungen beschleunigen. Das Bereinigen gibt Speicherplatz frei, Apps starten anfangs aber etwas langsamer.</translation>
    </message>
    <message>
        <source>Windows System Logs &amp; Setup Diagnostics</source>
        <translation>Windows-Systemprotokolle &amp; Setup-Diagnose</translation>
    </message>
    <message>
        <source>Diagnostic logs and installation history reports.</source>
        <translation>Diagnoseprotokolle und Berichte des Installationsverlaufs.</translation>
    </message>
    <message>
        <source>Windows Thumbnail &amp; Icon Cache</source>
        <translation>Windows-Miniaturansichten- &amp; Symbolcache</translation>
    </message>
    <message>
        <source>Cached image and document thumbnail database files (thumbcache_*.db).</source>
        <translation>Datenbankdateien der Miniaturansichten von Bildern und Dokumenten (thumbcache_*.db).</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Deleted files stored in the Windows Recycle Bin waiting to be permanently purged.</source>
        <translation>Gelöschte Dateien im Windows-Papierkorb, die auf das endgültige Löschen warten.</translation>
    </message>
    <message>
        <source>Scanning Cleaning Rules...</source>
        <translation>Bereinigungsregeln werden geprüft...</translation>
    </message>
    <message>
        <source>Scanning Developer &amp; Build Caches...</source>
        <translation>Entwickler- &amp; Build-Caches werden gescannt...</translation>
    </message>
    <message>
        <source>Scanning System Junk &amp; Prefetch...</source>
        <translation>Systemdatenmüll &amp; Prefetch werden gescannt...</translation>
    </message>
    <message>
        <source>Scanning Web Browser Caches...</source>
        <translation>Webbrowser-Caches werden gescannt...</translation>
    </message>
    <message>
        <source>Scanning Application Leftovers...</source>
        <translation>Anwendungsrückstände werden gescannt...</translation>
    </message>
    <message>
        <source>Scanning GPU Shader Caches...</source>
        <translation>GPU-Shader-Caches werden gescannt...</translation>
    </message>
    <message>
        <source>Scanning Suspicious Temp Executables...</source>
        <translation>Verdächtige temporäre Programmdateien werden gescannt...</translation>
    </message>
    <message>
        <source>Microsoft Teams Cache</source>
        <translation>Microsoft Teams-Cache</translation>
    </message>
    <message>
        <source>Microsoft Teams call logs, avatar cache, and temporary data.</source>
        <translation>Anrufprotokolle, Avatar-Cache und temporäre Daten von Microsoft Teams.</translation>
    </message>
    <message>
        <source>Zoom Meeting Logs &amp; Temp</source>
        <translation>Zoom-Besprechungsprotokolle &amp; temporäre Dateien</translation>
    </message>
    <message>
        <source>Zoom video conferencing log files.</source>
        <translation>Protokolldateien der Zoom-Videokonferenzen.</translation>
    </message>
    <message>
        <source>Temp Binary/Script: %1</source>
        <translation>Temporäre Programmdatei/Skript: %1</translation>
    </message>
    <message>
        <source>Standalone executable or script file (%1) dropped in Temporary directory. Usually leftover installer binaries or unwanted dropped scripts.</source>
        <translation>Einzelne ausführbare Datei oder Skriptdatei (%1), im temporären Ordner abgelegt. Meist übrig gebliebene Installationsprogramme oder unerwünscht abgelegte Skripte.</translation>
    </message>
    <message>
        <source>Temp Dropped Executable Folder: %1</source>
        <translation>Temporärer Ordner mit Programmdateien: %1</translation>
    </message>
    <message>
        <source>Temporary folder containing executable binaries (%1+ files). Safe to purge.</source>
        <translation>Temporärer Ordner mit ausführbaren Dateien (%1+ Dateien). Kann sicher gelöscht werden.</translation>
    </message>
    <message>
        <source>Orphaned AppData: %1</source>
        <translation>Verwaiste AppData: %1</translation>
    </message>
    <message>
        <source>Orphaned AppData directory from uninstalled application &apos;%1&apos;. No matching installed app found in Windows Registry. It holds only caches, logs and temporary files, none changed for %2 days, and no installed program names it.</source>
        <translation>Verwaister AppData-Ordner der deinstallierten Anwendung „%1“. In der Windows-Registrierung wurde keine passende installierte App gefunden. Er enthält nur Caches, Protokolle und temporäre Dateien, seit %2 Tagen unverändert, und kein installiertes Programm nennt ihn.</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Sicher</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>Caution</source>
        <translation>Vorsicht</translation>
    </message>
    <message>
        <source>Developer Caches</source>
        <translation>Entwickler-Caches</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>Systemdatenmüll</translation>
    </message>
    <message>
        <source>Browser Caches</source>
        <translation>Browser-Caches</translation>
    </message>
    <message>
        <source>App Leftovers &amp; Logs</source>
        <translation>App-Rückstände &amp; Protokolle</translation>
    </message>
    <message>
        <source>Suspicious Temp Executables</source>
        <translation>Verdächtige temporäre Programmdateien</translation>
    </message>
    <message>
        <source>Custom Targets</source>
        <translation>Eigene Ziele</translation>
    </message>
    <message>
        <source>Initializing system detectors...</source>
        <translation>Systemerkennung wird initialisiert...</translation>
    </message>
    <message>
        <source>Scan completed!</source>
        <translation>Scan abgeschlossen!</translation>
    </message>
    <message>
        <source>Failed to clean &apos;%1&apos;: %2</source>
        <translation>„%1“ konnte nicht bereinigt werden: %2</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 Element</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Elemente</translation>
    </message>
    <message>
        <source>Kept %1: %2</source>
        <translation>Behalten %1: %2</translation>
    </message>
    <message>
        <source>Kept in use: %1</source>
        <translation>Behalten, da in Verwendung: %1</translation>
    </message>
    <message>
        <source>Kept %1 in use: %2</source>
        <translation>%1 in Verwendung behalten: %2</translation>
    </message>
    <message>
        <source>Kept %1 %2: %3</source>
        <translation>%1 behalten (%2): %3</translation>
    </message>
    <message>
        <source>Locked file in use: %1</source>
        <translation>Gesperrte Datei in Verwendung: %1</translation>
    </message>
    <message>
        <source>%1 is too large for the Recycle Bin; left in place.</source>
        <translation>%1 ist zu groß für den Papierkorb; an Ort und Stelle belassen.</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin; left it in place: %2.</source>
        <translation>%1 konnte nicht in den Papierkorb verschoben werden und bleibt an Ort und Stelle: %2.</translation>
    </message>
    <message>
        <source>Could not move %1 of %2 to the Recycle Bin; left it in place: %3.</source>
        <translation>%1 von %2 konnte nicht in den Papierkorb verschoben werden und bleibt an Ort und Stelle: %3.</translation>
    </message>
    <message>
        <source>Could not move %1 of %2 to the Recycle Bin; left them in place: %3.</source>
        <translation>%1 von %2 konnten nicht in den Papierkorb verschoben werden und bleiben an Ort und Stelle: %3.</translation>
    </message>
    <message>
        <source>%1 of %2 is too large for the Recycle Bin; left in place.</source>
        <translation>%1 von %2 ist zu groß für den Papierkorb; an Ort und Stelle belassen.</translation>
    </message>
    <message>
        <source>%1 of %2 are too large for the Recycle Bin; left in place.</source>
        <translation>%1 von %2 sind zu groß für den Papierkorb; an Ort und Stelle belassen.</translation>
    </message>
    <message>
        <source>Rule &apos;%1&apos; %2; left out.</source>
        <translation>Regel „%1“ %2; ausgelassen.</translation>
    </message>
    <message>
        <source>Kept %1 item %2</source>
        <translation>%1 Element behalten, %2</translation>
    </message>
    <message>
        <source>Kept %1 items %2</source>
        <translation>%1 Elemente behalten, %2</translation>
    </message>
    <message>
        <source>TEMP points at %1, which is not a temporary folder; skipped</source>
        <translation>TEMP zeigt auf %1, das kein temporärer Ordner ist; übersprungen</translation>
    </message>
    <message>
        <source>%1 points at %2, which is not an application-data folder; its leftovers are not searched</source>
        <translation>%1 zeigt auf %2, das kein Anwendungsdatenordner ist; dort wird nicht nach Rückständen gesucht</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Drive C</source>
        <translation>Laufwerk C</translation>
    </message>
    <message>
        <source>%1: when it last changed is unknown; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>%1: Letzte Änderung unbekannt; wird beim nächsten Build neu erstellt, was Zeit kostet. %3-Ordner von %4: Er kann enthalten, was in keiner Lock-Datei steht (ein von Hand installiertes Paket), und das ginge verloren.</translation>
    </message>
    <message>
        <source>%1: not touched for %2 days. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>%1: seit %2 Tagen unverändert. %3-Ordner von %4: Er kann enthalten, was in keiner Lock-Datei steht (ein von Hand installiertes Paket), und das ginge verloren.</translation>
    </message>
    <message>
        <source>in use: changed today; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>in Verwendung: heute geändert; wird beim nächsten Build neu erstellt, was Zeit kostet. %3-Ordner von %4: Er kann enthalten, was in keiner Lock-Datei steht (ein von Hand installiertes Paket), und das ginge verloren.</translation>
    </message>
    <message>
        <source>in use: changed 1 day ago; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>in Verwendung: vor 1 Tag geändert; wird beim nächsten Build neu erstellt, was Zeit kostet. %3-Ordner von %4: Er kann enthalten, was in keiner Lock-Datei steht (ein von Hand installiertes Paket), und das ginge verloren.</translation>
    </message>
    <message>
        <source>in use: changed %2 days ago; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>in Verwendung: vor %2 Tagen geändert; wird beim nächsten Build neu erstellt, was Zeit kostet. %3-Ordner von %4: Er kann enthalten, was in keiner Lock-Datei steht (ein von Hand installiertes Paket), und das ginge verloren.</translation>
    </message>
    <message>
        <source>%1: when it last changed is unknown; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>%1: Letzte Änderung unbekannt; wird beim nächsten Build neu erstellt, was Zeit kostet. %3-Build-Ausgabe von %4, von ihren Tools neu erzeugt.</translation>
    </message>
    <message>
        <source>%1: not touched for %2 days. %3 build output of %4, made again by its tools.</source>
        <translation>%1: seit %2 Tagen unverändert. %3-Build-Ausgabe von %4, von ihren Tools neu erzeugt.</translation>
    </message>
    <message>
        <source>in use: changed today; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>in Verwendung: heute geändert; wird beim nächsten Build neu erstellt, was Zeit kostet. %3-Build-Ausgabe von %4, von ihren Tools neu erzeugt.</translation>
    </message>
    <message>
        <source>in use: changed 1 day ago; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>in Verwendung: vor 1 Tag geändert; wird beim nächsten Build neu erstellt, was Zeit kostet. %3-Build-Ausgabe von %4, von ihren Tools neu erzeugt.</translation>
    </message>
    <message>
        <source>in use: changed %2 days ago; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>in Verwendung: vor %2 Tagen geändert; wird beim nächsten Build neu erstellt, was Zeit kostet. %3-Build-Ausgabe von %4, von ihren Tools neu erzeugt.</translation>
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
        <translation> BENUTZERMODUS </translation>
    </message>
    <message>
        <source>by @tovelbranck ↗</source>
        <translation>von @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Master System &amp; Developer Build Cache Reclaimer</source>
        <translation>Speicherplatz aus System- und Entwickler-Build-Caches zurückgewinnen</translation>
    </message>
    <message>
        <source>🔍 Scan System</source>
        <translation>🔍 System scannen</translation>
    </message>
    <message>
        <source>🧪 Dry Run</source>
        <translation>🧪 Probelauf</translation>
    </message>
    <message>
        <source>🧹 Clean Selected</source>
        <translation>🧹 Auswahl bereinigen</translation>
    </message>
    <message>
        <source>%1: %2 free of %3 (%4% used)</source>
        <translation>%1: %2 von %3 frei (%4 % belegt)</translation>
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
        <translation>🔍 System scannen</translation>
    </message>
    <message>
        <source>%1 currently used (%2%)</source>
        <translation>%1 derzeit belegt (%2 %)</translation>
    </message>
    <message>
        <source>Sorvanta Studio v2.0 - Performance &amp; Gaming Suite</source>
        <translation>Sorvanta Studio v2.0 – Leistungs- &amp; Gaming-Suite</translation>
    </message>
    <message>
        <source>Total Scanned Junk</source>
        <translation>Gefundener Datenmüll</translation>
    </message>
    <message numerus="yes">
        <source>%Ln total targets found</source>
        <comment>%Ln total target found</comment>
        <translation>
            <numerusform>%Ln Ziel gefunden</numerusform>
            <numerusform>%Ln Ziele gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected for Cleanup</source>
        <translation>Zur Bereinigung ausgewählt</translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets selected</source>
        <comment>%Ln target selected</comment>
        <translation>
            <numerusform>%Ln Ziel ausgewählt</numerusform>
            <numerusform>%Ln Ziele ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: Free Space</source>
        <translation>%1: frei</translation>
    </message>
    <message>
        <source>🧹 Junk &amp; Cache Cleaner</source>
        <translation>🧹 Datenmüll- &amp; Cache-Bereinigung</translation>
    </message>
    <message>
        <source>🚀 Game &amp; RAM Booster</source>
        <translation>🚀 Spiel- &amp; RAM-Booster</translation>
    </message>
    <message>
        <source>⏳ Scanning...</source>
        <translation>⏳ Scannen...</translation>
    </message>
    <message numerus="yes">
        <source>%Ln total targets found in %1s</source>
        <comment>%Ln total target found in %1s</comment>
        <translation>
            <numerusform>%Ln Ziel in %1 s gefunden</numerusform>
            <numerusform>%Ln Ziele in %1 s gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets selected for purge</source>
        <comment>%Ln target selected for purge</comment>
        <translation>
            <numerusform>%Ln Ziel zum Löschen ausgewählt</numerusform>
            <numerusform>%Ln Ziele zum Löschen ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>No Targets Selected</source>
        <translation>Keine Ziele ausgewählt</translation>
    </message>
    <message>
        <source>Please check at least one item or category to clean.</source>
        <translation>Markieren Sie mindestens ein Element oder eine Kategorie zum Bereinigen.</translation>
    </message>
    <message>
        <source>🧪 Dry-Run Simulation</source>
        <translation>🧪 Probelauf (Simulation)</translation>
    </message>
    <message>
        <source>🧹 System Cache Cleanup</source>
        <translation>🧹 Bereinigung der System-Caches</translation>
    </message>
</context>
<context>
    <name>SpaceMap</name>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Archives and disk images</source>
        <translation>Archive und Datenträgerabbilder</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Safe junk: %1</source>
        <translation>Sicherer Datenmüll: %1</translation>
    </message>
    <message>
        <source>Recommended: %1</source>
        <translation>Empfohlen: %1</translation>
    </message>
    <message>
        <source>Caution: %1</source>
        <translation>Vorsicht: %1</translation>
    </message>
    <message>
        <source>%1, %2% of the folder above</source>
        <translation>%1, %2 % des übergeordneten Ordners</translation>
    </message>
    <message>
        <source>Last changed %1</source>
        <translation>Zuletzt geändert: %1</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message numerus="yes">
        <source>Clean interrupted: reclaimed %1 of disk space; %2 of %n targets were handled, the rest left untouched.</source>
        <comment>Clean interrupted: reclaimed %1 of disk space; %2 of %n target was handled, the rest left untouched.</comment>
        <translation>
            <numerusform>Bereinigung unterbrochen: %1 Speicherplatz freigegeben; %2 von %n Ziel bearbeitet, der Rest blieb unberührt.</numerusform>
            <numerusform>Bereinigung unterbrochen: %1 Speicherplatz freigegeben; %2 von %n Zielen bearbeitet, der Rest blieb unberührt.</numerusform>
        </translation>
    </message>
    <message>
        <source>✅ Clean Finished! Reclaimed %1 of disk space.</source>
        <translation>✅ Bereinigung abgeschlossen! %1 Speicherplatz freigegeben.</translation>
    </message>
    <message>
        <source>Not everything was cleaned: %1, %2.</source>
        <translation>Nicht alles wurde bereinigt: %1, %2.</translation>
    </message>
    <message>
        <source>Master System &amp; Developer Cache Cleaner</source>
        <translation>Bereinigung von System- und Entwickler-Caches</translation>
    </message>
    <message>
        <source>ADMINISTRATOR</source>
        <translation>ADMINISTRATOR</translation>
    </message>
    <message>
        <source>USER MODE</source>
        <translation>BENUTZERMODUS</translation>
    </message>
    <message>
        <source>Privilege Status: %1</source>
        <translation>Berechtigungen: %1</translation>
    </message>
    <message>
        <source>Scan Analysis Complete (%1s)</source>
        <translation>Scan-Analyse abgeschlossen (%1 s)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Targets Count</source>
        <translation>Anzahl Ziele</translation>
    </message>
    <message>
        <source>Reclaimable Size</source>
        <translation>Freizugebende Größe</translation>
    </message>
    <message>
        <source>TOTAL RECLAIMABLE</source>
        <translation>INSGESAMT FREIZUGEBEN</translation>
    </message>
    <message>
        <source>Only files changed more than %1 ago are offered.</source>
        <translation>Angeboten werden nur Dateien, die vor mehr als %1 geändert wurden.</translation>
    </message>
    <message>
        <source>Excluded: %1.</source>
        <translation>Ausgeschlossen: %1.</translation>
    </message>
    <message>
        <source>Analyzing disk caches...</source>
        <translation>Datenträger-Caches werden analysiert...</translation>
    </message>
    <message>
        <source>No junk caches found. System is clean!</source>
        <translation>Keine Datenmüll-Caches gefunden. Das System ist sauber!</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean (Recommended and Caution ones to the Recycle Bin) %1 across %n targets?</source>
        <comment>Are you sure you want to clean (Recommended and Caution ones to the Recycle Bin) %1 across %n target?</comment>
        <translation>
            <numerusform>Möchten Sie %1 in %n Ziel wirklich bereinigen (empfohlene und Vorsicht-Ziele in den Papierkorb)?</numerusform>
            <numerusform>Möchten Sie %1 in %n Zielen wirklich bereinigen (empfohlene und Vorsicht-Ziele in den Papierkorb)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to permanently delete %1 across %n targets?</source>
        <comment>Are you sure you want to permanently delete %1 across %n target?</comment>
        <translation>
            <numerusform>Möchten Sie %1 in %n Ziel wirklich endgültig löschen?</numerusform>
            <numerusform>Möchten Sie %1 in %n Zielen wirklich endgültig löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleanup cancelled by user.</source>
        <translation>Bereinigung vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>DRY-RUN SIMULATION</source>
        <translation>PROBELAUF (SIMULATION)</translation>
    </message>
    <message>
        <source>CLEANUP TO THE RECYCLE BIN</source>
        <translation>BEREINIGUNG IN DEN PAPIERKORB</translation>
    </message>
    <message>
        <source>PERMANENT CLEANUP</source>
        <translation>ENDGÜLTIGE BEREINIGUNG</translation>
    </message>
    <message>
        <source>Executing %1...</source>
        <translation>%1 wird ausgeführt...</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>Bereinigen...</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>In Bearbeitung: %1</translation>
    </message>
    <message>
        <source>Please enter Y or N</source>
        <translation>Bitte Y oder N eingeben</translation>
    </message>
    <message numerus="yes">
        <source>Includes %n Caution targets (review before answering):</source>
        <comment>Includes %n Caution target (review before answering):</comment>
        <translation>
            <numerusform>Enthält %n Vorsicht-Ziel (vor der Antwort prüfen):</numerusform>
            <numerusform>Enthält %n Vorsicht-Ziele (vor der Antwort prüfen):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left %n Caution targets alone (%1); name caution in --safety to clean them.</source>
        <comment>Left %n Caution target alone (%1); name caution in --safety to clean it.</comment>
        <translation>
            <numerusform>%n Vorsicht-Ziel nicht angerührt (%1); geben Sie caution in --safety an, um es zu bereinigen.</numerusform>
            <numerusform>%n Vorsicht-Ziele nicht angerührt (%1); geben Sie caution in --safety an, um sie zu bereinigen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n targets (%1) to the Recycle Bin; they take their space until the bin is emptied.</source>
        <comment>Moved %n target (%1) to the Recycle Bin; it takes its space until the bin is emptied.</comment>
        <translation>
            <numerusform>%n Ziel (%1) in den Papierkorb verschoben; es belegt seinen Speicherplatz, bis der Papierkorb geleert wird.</numerusform>
            <numerusform>%n Ziele (%1) in den Papierkorb verschoben; sie belegen ihren Speicherplatz, bis der Papierkorb geleert wird.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n targets skipped</source>
        <comment>%n target skipped</comment>
        <translation>
            <numerusform>%n Ziel übersprungen</numerusform>
            <numerusform>%n Ziele übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <comment>%n error</comment>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::ProjectFoldersButton</name>
    <message>
        <source>Add a folder of projects</source>
        <translation>Projektordner hinzufügen</translation>
    </message>
    <message>
        <source>Project folders…</source>
        <translation>Projektordner…</translation>
    </message>
    <message>
        <source>Adds a folder to look for projects&apos; build output in, for this session, and scans again</source>
        <translation>Fügt für diese Sitzung einen Ordner hinzu, in dem nach Build-Ausgaben von Projekten gesucht wird, und scannt erneut</translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::SorvantaApp</name>
    <message>
        <source>Space Map</source>
        <translation>Platzbelegung</translation>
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
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Pick a drive</source>
        <translation>Laufwerk auswählen</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>Choose folder…</source>
        <translation>Ordner auswählen…</translation>
    </message>
    <message>
        <source>Walk status</source>
        <translation>Status der Messung</translation>
    </message>
    <message>
        <source>Where you are</source>
        <translation>Aktueller Ort</translation>
    </message>
    <message>
        <source>Show only this kind</source>
        <translation>Nur diese Art anzeigen</translation>
    </message>
    <message>
        <source>Kinds</source>
        <translation>Arten</translation>
    </message>
    <message>
        <source>Every kind</source>
        <translation>Alle Arten</translation>
    </message>
    <message>
        <source>Not changed for a year</source>
        <translation>Seit einem Jahr unverändert</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>Größte Elemente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Show in Explorer</source>
        <translation>Im Explorer anzeigen</translation>
    </message>
    <message>
        <source>Clean…</source>
        <translation>Bereinigen…</translation>
    </message>
    <message>
        <source>Move to Recycle Bin…</source>
        <translation>In den Papierkorb verschieben…</translation>
    </message>
    <message>
        <source>Legend and totals by kind</source>
        <translation>Legende und Summen nach Art</translation>
    </message>
    <message>
        <source>Measuring… %1 files, %2 — %3</source>
        <translation>Wird gemessen… %1 Dateien, %2 — %3</translation>
    </message>
    <message>
        <source>%1 — %2 free of %3</source>
        <translation>%1 — %2 von %3 frei</translation>
    </message>
    <message>
        <source>Measuring %1…</source>
        <translation>%1 wird gemessen…</translation>
    </message>
    <message>
        <source>%1 in %2 files and %3 folders (%4 on disk)</source>
        <translation>%1 in %2 Dateien und %3 Ordnern (%4 auf dem Datenträger)</translation>
    </message>
    <message numerus="yes">
        <source>Access denied: %n folders, e.g. %1</source>
        <translation>
            <numerusform>Zugriff verweigert: %n Ordner, z. B. %1</numerusform>
            <numerusform>Zugriff verweigert: %n Ordner, z. B. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleaning %1…</source>
        <translation>%1 wird bereinigt…</translation>
    </message>
    <message>
        <source>Cleaned: %1 freed</source>
        <translation>Bereinigt: %1 freigegeben</translation>
    </message>
    <message>
        <source>%1 stays: a protected folder (a drive, the profile, a known folder, the Windows or program folders) or what holds one never goes to the Recycle Bin from here.</source>
        <translation>%1 bleibt: Ein geschützter Ordner (ein Laufwerk, das Profil, ein bekannter Ordner, der Windows- oder ein Programmordner) oder was einen enthält, kommt von hier aus nie in den Papierkorb.</translation>
    </message>
    <message>
        <source>Move %1 (%2) to the Recycle Bin?</source>
        <translation>%1 (%2) in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>Moved %1 to the Recycle Bin.</source>
        <translation>%1 wurde in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin; left it in place: %2</source>
        <translation>%1 konnte nicht in den Papierkorb verschoben werden und bleibt an Ort und Stelle: %2</translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::SpaceMapView</name>
    <message>
        <source>Space map</source>
        <translation>Platzbelegung</translation>
    </message>
    <message>
        <source>Tiles sized by the space each item takes; the list beside it holds the same items</source>
        <translation>Kacheln, so groß wie der Platz, den jedes Element belegt; die Liste daneben enthält dieselben Elemente</translation>
    </message>
    <message>
        <source>Pick a drive or a folder to see where its space went.</source>
        <translation>Wählen Sie ein Laufwerk oder einen Ordner, um zu sehen, wo der Speicherplatz geblieben ist.</translation>
    </message>
</context>
</TS>
