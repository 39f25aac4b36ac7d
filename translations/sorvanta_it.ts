<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>AgeFilterBox</name>
    <message>
        <source>Any age</source>
        <translation>Qualsiasi età</translation>
    </message>
    <message>
        <source>Older than 1 day</source>
        <translation>Più vecchi di 1 giorno</translation>
    </message>
    <message>
        <source>Older than 1 week</source>
        <translation>Più vecchi di 1 settimana</translation>
    </message>
    <message>
        <source>Older than 1 month</source>
        <translation>Più vecchi di 1 mese</translation>
    </message>
    <message>
        <source>Age filter</source>
        <translation>Filtro per età</translation>
    </message>
    <message>
        <source>Ages to offer</source>
        <translation>Età da proporre</translation>
    </message>
    <message>
        <source>Offer only files not changed within this time</source>
        <translation>Proponi solo i file non modificati in questo periodo</translation>
    </message>
</context>
<context>
    <name>BoostTab</name>
    <message>
        <source>⚡ RUN ONE-CLICK GAME BOOST</source>
        <translation>⚡ AVVIA GAME BOOST CON UN CLIC</translation>
    </message>
    <message>
        <source>Instantly trim background process RAM, flush GPU DirectX/NVIDIA/AMD shader caches, and reset network DNS for stutter-free gaming performance.</source>
        <translation>Riduce subito la RAM dei processi in background, svuota le cache degli shader GPU DirectX/NVIDIA/AMD e reimposta il DNS per giocare senza scatti.</translation>
    </message>
    <message>
        <source>🚀 GAME &amp; SYSTEM RAM BOOSTER</source>
        <translation>🚀 BOOSTER RAM PER GIOCHI E SISTEMA</translation>
    </message>
    <message>
        <source>Optimization diagnostics log</source>
        <translation>Registro diagnostico dell’ottimizzazione</translation>
    </message>
    <message>
        <source>System Optimizer Ready.</source>
        <translation>Ottimizzatore di sistema pronto.</translation>
    </message>
    <message>
        <source>Click &apos;Run One-Click Game Boost&apos; to optimize RAM, GPU caches, and network latency.</source>
        <translation>Fai clic su “Avvia Game Boost con un clic” per ottimizzare RAM, cache GPU e latenza di rete.</translation>
    </message>
    <message>
        <source>📋 Optimization Diagnostics Log</source>
        <translation>📋 Registro diagnostico dell’ottimizzazione</translation>
    </message>
    <message>
        <source>System RAM Memory: %1 Used (%2%)</source>
        <translation>Memoria RAM di sistema: %1 in uso (%2%)</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Totale: %1</translation>
    </message>
    <message>
        <source>Available: %1</source>
        <translation>Disponibile: %1</translation>
    </message>
    <message>
        <source>⏳ Optimizing Performance...</source>
        <translation>⏳ Ottimizzazione in corso...</translation>
    </message>
    <message>
        <source>[BOOST] Starting Game Boost pipeline...</source>
        <translation>[BOOST] Avvio del Game Boost...</translation>
    </message>
    <message>
        <source>[RAM] Trimmed memory across %1 active background processes.</source>
        <translation>[RAM] Memoria ridotta per %1 processi attivi in background.</translation>
    </message>
    <message>
        <source>[RAM] Reclaimed %1 of physical RAM!</source>
        <translation>[RAM] Recuperati %1 di RAM fisica!</translation>
    </message>
    <message>
        <source>[RAM] No measurable change in the physical RAM in use.</source>
        <translation>[RAM] Nessuna variazione misurabile della RAM fisica in uso.</translation>
    </message>
    <message>
        <source>[GPU] Cleared %1 of compiled GPU Shader Caches.</source>
        <translation>[GPU] Cancellati %1 di cache degli shader GPU compilati.</translation>
    </message>
    <message>
        <source>[NET] Flushed Windows DNS Resolver Cache successfully.</source>
        <translation>[NET] Cache del resolver DNS di Windows svuotata.</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>nessun motivo indicato</translation>
    </message>
    <message>
        <source>[NET] The DNS resolver cache was not flushed: %1.</source>
        <translation>[NET] La cache del resolver DNS non è stata svuotata: %1.</translation>
    </message>
    <message>
        <source>Last boost: the DNS flush failed (%1).</source>
        <translation>Ultimo boost: svuotamento DNS non riuscito (%1).</translation>
    </message>
    <message>
        <source>=== BOOST COMPLETE ===</source>
        <translation>=== BOOST COMPLETATO ===</translation>
    </message>
    <message>
        <source>Total Space &amp; Memory Reclaimed: %1</source>
        <translation>Spazio e memoria recuperati in totale: %1</translation>
    </message>
</context>
<context>
    <name>TargetListModel</name>
    <message>
        <source>Total: %1 (%2)</source>
        <translation>Totale: %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets</source>
        <comment>%Ln target</comment>
        <translation>
            <numerusform>%Ln obiettivo</numerusform>
            <numerusform>%Ln obiettivi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <comment>%Ln item</comment>
        <translation>
            <numerusform>%Ln elemento</numerusform>
            <numerusform>%Ln elementi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanerTab</name>
    <message>
        <source>🔎 Search targets by name, path, or extension...</source>
        <translation>🔎 Cerca obiettivi per nome, percorso o estensione...</translation>
    </message>
    <message>
        <source>Search targets</source>
        <translation>Cerca obiettivi</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Safe &amp; Recommended Only</source>
        <translation>Solo sicuri e consigliati</translation>
    </message>
    <message>
        <source>Ticks every target the search shows</source>
        <translation>Seleziona tutti gli obiettivi mostrati dalla ricerca</translation>
    </message>
    <message>
        <source>Unticks every target the search shows</source>
        <translation>Deseleziona tutti gli obiettivi mostrati dalla ricerca</translation>
    </message>
    <message>
        <source>Ticks the Safe and Recommended targets the search shows and unticks its Caution ones</source>
        <translation>Seleziona gli obiettivi Sicuro e Consigliato mostrati dalla ricerca e deseleziona quelli Attenzione</translation>
    </message>
    <message>
        <source>No targets match “%1”</source>
        <translation>Nessun obiettivo corrisponde a “%1”</translation>
    </message>
    <message>
        <source>Click &apos;Scan System&apos; to analyze system junk, developer caches, and browser storage.</source>
        <translation>Fai clic su “Analizza sistema” per analizzare file inutili di sistema, cache di sviluppo e dati dei browser.</translation>
    </message>
</context>
<context>
    <name>CategoryView</name>
    <message>
        <source>Targets to clean</source>
        <translation>Obiettivi da pulire</translation>
    </message>
</context>
<context>
    <name>CleanProgressModal</name>
    <message>
        <source>Preparing operation...</source>
        <translation>Preparazione dell’operazione...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Developed by @tovelbranck ↗</source>
        <translation>Sviluppato da @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Cleanup log</source>
        <translation>Registro della pulizia</translation>
    </message>
    <message>
        <source>Processed %1/%2 | %3: %4</source>
        <translation>Elaborati %1/%2 | %3: %4</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <comment>%Ln item</comment>
        <translation>
            <numerusform>%Ln elemento</numerusform>
            <numerusform>%Ln elementi</numerusform>
        </translation>
    </message>
    <message>
        <source>Would free</source>
        <translation>Si libererebbero</translation>
    </message>
    <message>
        <source>Freed</source>
        <translation>Liberati</translation>
    </message>
    <message>
        <source> | In the Recycle Bin: %1</source>
        <translation> | Nel Cestino: %1</translation>
    </message>
    <message>
        <source>[WOULD CLEAN] %1</source>
        <translation>[DA PULIRE] %1</translation>
    </message>
    <message>
        <source>[RECYCLED] %1</source>
        <translation>[NEL CESTINO] %1</translation>
    </message>
    <message>
        <source>[CLEAN] %1</source>
        <translation>[PULITO] %1</translation>
    </message>
    <message>
        <source>✅ Dry Run Complete</source>
        <translation>✅ Simulazione completata</translation>
    </message>
    <message>
        <source>Dry run: %1 would be freed; nothing was deleted</source>
        <translation>Simulazione: si libererebbero %1; non è stato eliminato nulla</translation>
    </message>
    <message>
        <source>=== SUMMARY ===</source>
        <translation>=== RIEPILOGO ===</translation>
    </message>
    <message>
        <source>Would be freed: %1 (dry run: nothing was deleted)</source>
        <translation>Si libererebbero: %1 (simulazione: non è stato eliminato nulla)</translation>
    </message>
    <message>
        <source>✅ Cleanup Operation Complete!</source>
        <translation>✅ Pulizia completata!</translation>
    </message>
    <message>
        <source>Reclaimed %1 of disk space; %2 moved to the Recycle Bin.</source>
        <translation>Recuperati %1 di spazio su disco; %2 spostati nel Cestino.</translation>
    </message>
    <message>
        <source>Successfully reclaimed %1 of disk space!</source>
        <translation>Recuperati %1 di spazio su disco!</translation>
    </message>
    <message>
        <source>Total Space Reclaimed: %1</source>
        <translation>Spazio recuperato in totale: %1</translation>
    </message>
    <message>
        <source>Moved to the Recycle Bin: %1 (not freed until it is emptied)</source>
        <translation>Spostati nel Cestino: %1 (non liberati finché non viene svuotato)</translation>
    </message>
    <message>
        <source>Skipped/Locked items: %1</source>
        <translation>Elementi ignorati/bloccati: %1</translation>
    </message>
    <message>
        <source>[NOT RECYCLED] %1</source>
        <translation>[NON NEL CESTINO] %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>ConfirmEntry</name>
    <message>
        <source>Path: %1</source>
        <translation>Percorso: %1</translation>
    </message>
    <message>
        <source>, check before cleaning</source>
        <translation>, da controllare prima della pulizia</translation>
    </message>
</context>
<context>
    <name>ConfirmList</name>
    <message>
        <source>Targets to be cleaned</source>
        <translation>Obiettivi che verranno puliti</translation>
    </message>
</context>
<context>
    <name>ConfirmModal</name>
    <message>
        <source>🧹 Confirm System Cleanup - Sorvanta Studio</source>
        <translation>🧹 Conferma pulizia del sistema - Sorvanta Studio</translation>
    </message>
    <message>
        <source>Move Recommended and Caution items to the Recycle Bin</source>
        <translation>Sposta nel Cestino gli elementi Consigliato e Attenzione</translation>
    </message>
    <message>
        <source>I confirm and want to delete the selected items listed above.</source>
        <translation>Confermo e voglio eliminare gli elementi selezionati elencati sopra.</translation>
    </message>
    <message>
        <source>Cancel / Keep Files</source>
        <translation>Annulla / Mantieni i file</translation>
    </message>
    <message>
        <source>⚡ Clean Files Now</source>
        <translation>⚡ Pulisci ora</translation>
    </message>
    <message>
        <source>🧹 Confirm System Cleanup</source>
        <translation>🧹 Conferma pulizia del sistema</translation>
    </message>
    <message>
        <source>Developed by @tovelbranck ↗</source>
        <translation>Sviluppato da @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Ready to free up %1 of disk space</source>
        <translation>Pronto a liberare %1 di spazio su disco</translation>
    </message>
    <message numerus="yes">
        <source>You have selected %Ln targets for cleanup. </source>
        <comment>You have selected %Ln target for cleanup. </comment>
        <translation>
            <numerusform>Hai selezionato %Ln obiettivo da pulire. </numerusform>
            <numerusform>Hai selezionato %Ln obiettivi da pulire. </numerusform>
        </translation>
    </message>
    <message>
        <source>The Safe ones will be deleted from your computer; the Recommended and Caution ones (%1) go to the Recycle Bin, where they take their space until it is emptied.</source>
        <translation>Gli elementi Sicuro verranno eliminati dal computer; quelli Consigliato e Attenzione (%1) vanno nel Cestino, dove occupano spazio finché non viene svuotato.</translation>
    </message>
    <message>
        <source>The files listed below will be safely deleted from your computer.</source>
        <translation>I file elencati di seguito verranno eliminati dal computer in modo sicuro.</translation>
    </message>
    <message>
        <source> (Includes custom app leftover folders selected by you).</source>
        <translation> (Include le cartelle residue di app selezionate da te).</translation>
    </message>
</context>
<context>
    <name>CreditButton</name>
    <message>
        <source>Opens %1 in the browser</source>
        <translation>Apre %1 nel browser</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>%1&apos;s Chromium disk cache, recognised by the files Chromium writes for it. Made again as the app needs it.</source>
        <translation>Cache su disco di Chromium di %1, riconosciuta dai file che Chromium vi scrive. Ricreata quando l’app ne ha bisogno.</translation>
    </message>
    <message>
        <source>Crash reports (memory dumps) Crashpad saved for %1.</source>
        <translation>Segnalazioni di arresto anomalo (dump di memoria) salvate da Crashpad per %1.</translation>
    </message>
    <message>
        <source>Spotify Offline Cache &amp; Data</source>
        <translation>Cache offline e dati di Spotify</translation>
    </message>
    <message>
        <source>Cached songs and audio streams from Spotify.</source>
        <translation>Brani e flussi audio di Spotify nella cache.</translation>
    </message>
    <message>
        <source>Discord Media &amp; GPU Cache</source>
        <translation>Cache multimediale e GPU di Discord</translation>
    </message>
    <message>
        <source>Discord app media cache and Electron runtime cache.</source>
        <translation>Cache multimediale dell’app Discord e cache del runtime Electron.</translation>
    </message>
    <message>
        <source>Slack App Cache</source>
        <translation>Cache dell’app Slack</translation>
    </message>
    <message>
        <source>Slack webview assets and image cache.</source>
        <translation>Risorse webview e cache delle immagini di Slack.</translation>
    </message>
    <message>
        <source>Thunderbird Cache</source>
        <translation>Cache di Thunderbird</translation>
    </message>
    <message>
        <source>Web content Thunderbird downloaded for messages and its pages, and the scripts it compiled to start faster. Mail stays in the profile.</source>
        <translation>Contenuti web scaricati da Thunderbird per i messaggi e le sue pagine, e gli script compilati per avviarsi più in fretta. La posta resta nel profilo.</translation>
    </message>
    <message>
        <source>Flatpak App Caches</source>
        <translation>Cache delle app Flatpak</translation>
    </message>
    <message>
        <source>The cache folder of each Flatpak app. Apps make their caches again; one that keeps media for offline use downloads it again.</source>
        <translation>La cartella cache di ogni app Flatpak. Le app ricreano le cache; quella che conserva contenuti per l’uso offline li scarica di nuovo.</translation>
    </message>
    <message>
        <source>Snap App Caches</source>
        <translation>Cache delle app Snap</translation>
    </message>
    <message>
        <source>The cache folder of each snap. Apps make their caches again; one that keeps media for offline use downloads it again.</source>
        <translation>La cartella cache di ogni snap. Le app ricreano le cache; quella che conserva contenuti per l’uso offline li scarica di nuovo.</translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation>Cache di Google Chrome</translation>
    </message>
    <message>
        <source>Google Chrome web cache, script bytecode cache, and GPU shader cache.</source>
        <translation>Cache web, cache del bytecode degli script e cache degli shader GPU di Google Chrome.</translation>
    </message>
    <message>
        <source>Chromium Cache</source>
        <translation>Cache di Chromium</translation>
    </message>
    <message>
        <source>Chromium web cache, script bytecode cache, and GPU shader cache.</source>
        <translation>Cache web, cache del bytecode degli script e cache degli shader GPU di Chromium.</translation>
    </message>
    <message>
        <source>Microsoft Edge Cache</source>
        <translation>Cache di Microsoft Edge</translation>
    </message>
    <message>
        <source>Microsoft Edge browser HTTP cache, script cache, and shader cache.</source>
        <translation>Cache HTTP, cache degli script e cache degli shader del browser Microsoft Edge.</translation>
    </message>
    <message>
        <source>Mozilla Firefox Cache</source>
        <translation>Cache di Mozilla Firefox</translation>
    </message>
    <message>
        <source>Mozilla Firefox offline web cache and media cache files.</source>
        <translation>File della cache web offline e della cache multimediale di Mozilla Firefox.</translation>
    </message>
    <message>
        <source>Mozilla Firefox Startup Cache</source>
        <translation>Cache di avvio di Mozilla Firefox</translation>
    </message>
    <message>
        <source>Scripts and interface files Firefox compiled to start faster. Made again on its next start.</source>
        <translation>Script e file dell’interfaccia compilati da Firefox per avviarsi più in fretta. Ricreati al prossimo avvio.</translation>
    </message>
    <message>
        <source>Brave Browser Cache</source>
        <translation>Cache del browser Brave</translation>
    </message>
    <message>
        <source>Brave privacy browser disk cache and V8 JS code cache.</source>
        <translation>Cache su disco e cache del codice JS V8 del browser Brave.</translation>
    </message>
    <message>
        <source>Vivaldi Browser Cache</source>
        <translation>Cache del browser Vivaldi</translation>
    </message>
    <message>
        <source>Vivaldi web browser cache data.</source>
        <translation>Dati della cache del browser Vivaldi.</translation>
    </message>
    <message>
        <source>NPM Package Cache</source>
        <translation>Cache dei pacchetti NPM</translation>
    </message>
    <message>
        <source>Downloaded NPM packages and tarballs. Automatically re-downloaded when npm install runs.</source>
        <translation>Pacchetti e archivi tarball NPM scaricati. Riscaricati automaticamente da npm install.</translation>
    </message>
    <message>
        <source>Yarn Cache</source>
        <translation>Cache di Yarn</translation>
    </message>
    <message>
        <source>Yarn package manager cached tarballs and metadata.</source>
        <translation>Archivi tarball e metadati nella cache del gestore di pacchetti Yarn.</translation>
    </message>
    <message>
        <source>PNPM Cache Store</source>
        <translation>Archivio cache di PNPM</translation>
    </message>
    <message>
        <source>PNPM global package content addressable store.</source>
        <translation>Archivio globale dei pacchetti PNPM indirizzato per contenuto.</translation>
    </message>
    <message>
        <source>Python Pip Wheel Cache</source>
        <translation>Cache delle wheel di Python Pip</translation>
    </message>
    <message>
        <source>Cached Python wheels and PyPI HTTP download cache.</source>
        <translation>Wheel Python nella cache e cache dei download HTTP di PyPI.</translation>
    </message>
    <message>
        <source>Poetry &amp; UV Cache</source>
        <translation>Cache di Poetry e UV</translation>
    </message>
    <message>
        <source>Poetry virtual environment artifact cache and UV fast-pip package cache.</source>
        <translation>Cache degli artefatti degli ambienti virtuali Poetry e cache dei pacchetti UV.</translation>
    </message>
    <message>
        <source>Gradle Build &amp; Dependency Cache</source>
        <translation>Cache di build e dipendenze di Gradle</translation>
    </message>
    <message>
        <source>Downloaded Gradle JARs, transformed classes, and daemon build logs.</source>
        <translation>JAR di Gradle scaricati, classi trasformate e log di build del daemon.</translation>
    </message>
    <message>
        <source>Maven Local Build Cache</source>
        <translation>Cache di build locale di Maven</translation>
    </message>
    <message>
        <source>Maven local repository: downloaded dependencies, and the builds of your own projects that mvn install put there. Dependencies download again on the next build; your own builds must be built again.</source>
        <translation>Repository locale di Maven: dipendenze scaricate e le build dei tuoi progetti messe lì da mvn install. Le dipendenze si riscaricano alla prossima build; le tue build vanno rifatte.</translation>
    </message>
    <message>
        <source>Rust Cargo Registry Cache</source>
        <translation>Cache del registro Rust Cargo</translation>
    </message>
    <message>
        <source>Rust cargo downloaded crate source archives and git index databases.</source>
        <translation>Archivi sorgente dei crate scaricati da cargo e database degli indici git.</translation>
    </message>
    <message>
        <source>Go Build Cache</source>
        <translation>Cache di build di Go</translation>
    </message>
    <message>
        <source>Compiled Go object files, packages, and module download archives.</source>
        <translation>File oggetto Go compilati, pacchetti e archivi dei moduli scaricati.</translation>
    </message>
    <message>
        <source>VS Code Caches</source>
        <translation>Cache di VS Code</translation>
    </message>
    <message>
        <source>VS Code web cache, compiled code of past versions, and downloaded extension packages.</source>
        <translation>Cache web di VS Code, codice compilato delle versioni precedenti e pacchetti di estensioni scaricati.</translation>
    </message>
    <message>
        <source>JetBrains System Caches</source>
        <translation>Cache di sistema JetBrains</translation>
    </message>
    <message>
        <source>Indexes, logs and temporary files of each IntelliJ, PyCharm and other JetBrains IDE version. Projects are indexed again when next opened.</source>
        <translation>Indici, log e file temporanei di ogni versione di IntelliJ, PyCharm e degli altri IDE JetBrains. I progetti vengono reindicizzati alla prossima apertura.</translation>
    </message>
    <message>
        <source>File system caches of each IntelliJ, PyCharm and other JetBrains IDE version. They hold the file contents of the IDE&apos;s Local History too, which is lost with them.</source>
        <translation>Cache del file system di ogni versione di IntelliJ, PyCharm e degli altri IDE JetBrains. Contengono anche i contenuti dei file della Cronologia locale dell’IDE, che va persa con esse.</translation>
    </message>
    <message>
        <source>NuGet Global Packages</source>
        <translation>Pacchetti globali NuGet</translation>
    </message>
    <message>
        <source>Extracted NuGet packages used by .NET builds. Restored again by the next dotnet restore.</source>
        <translation>Pacchetti NuGet estratti usati dalle build .NET. Ripristinati al prossimo dotnet restore.</translation>
    </message>
    <message>
        <source>NuGet HTTP Cache</source>
        <translation>Cache HTTP di NuGet</translation>
    </message>
    <message>
        <source>Downloaded NuGet package files and feed responses.</source>
        <translation>File dei pacchetti NuGet e risposte dei feed scaricati.</translation>
    </message>
    <message>
        <source>Bun Install Cache</source>
        <translation>Cache di installazione di Bun</translation>
    </message>
    <message>
        <source>Packages downloaded by bun install. Bun hard-links them into projects, so the size shown counts files that projects may share; deleting the cache frees only what no project links to.</source>
        <translation>Pacchetti scaricati da bun install. Bun li collega con hard link nei progetti, quindi la dimensione mostrata conta file che i progetti possono condividere; eliminare la cache libera solo ciò a cui nessun progetto è collegato.</translation>
    </message>
    <message>
        <source>Deno Module Cache</source>
        <translation>Cache dei moduli Deno</translation>
    </message>
    <message>
        <source>Remote modules, npm packages and compiled code cached by Deno.</source>
        <translation>Moduli remoti, pacchetti npm e codice compilato nella cache di Deno.</translation>
    </message>
    <message>
        <source>Test Automation Browsers</source>
        <translation>Browser per test automatizzati</translation>
    </message>
    <message>
        <source>Browser builds downloaded by Playwright and Puppeteer. Downloaded again on the next install.</source>
        <translation>Build dei browser scaricate da Playwright e Puppeteer. Riscaricate alla prossima installazione.</translation>
    </message>
    <message>
        <source>Cypress Binary Cache</source>
        <translation>Cache dei binari di Cypress</translation>
    </message>
    <message>
        <source>Cypress test runner binaries for every installed version.</source>
        <translation>Binari del test runner Cypress per ogni versione installata.</translation>
    </message>
    <message>
        <source>Electron Download Cache</source>
        <translation>Cache dei download di Electron</translation>
    </message>
    <message>
        <source>Electron release archives downloaded for builds and installs.</source>
        <translation>Archivi delle release di Electron scaricati per build e installazioni.</translation>
    </message>
    <message>
        <source>node-gyp Headers Cache</source>
        <translation>Cache degli header di node-gyp</translation>
    </message>
    <message>
        <source>Node.js headers downloaded to build native addons.</source>
        <translation>Header di Node.js scaricati per compilare componenti aggiuntivi nativi.</translation>
    </message>
    <message>
        <source>ccache Compiler Cache</source>
        <translation>Cache del compilatore ccache</translation>
    </message>
    <message>
        <source>Cached C and C++ compiler outputs. Builds run slower until it fills again.</source>
        <translation>Output del compilatore C e C++ nella cache. Le build sono più lente finché non si riempie di nuovo.</translation>
    </message>
    <message>
        <source>Composer Cache</source>
        <translation>Cache di Composer</translation>
    </message>
    <message>
        <source>PHP packages and metadata downloaded by Composer.</source>
        <translation>Pacchetti PHP e metadati scaricati da Composer.</translation>
    </message>
    <message>
        <source>Thumbnail Cache</source>
        <translation>Cache delle anteprime</translation>
    </message>
    <message>
        <source>Cached previews of images and documents made by file managers. Made again when needed.</source>
        <translation>Anteprime di immagini e documenti create dai file manager. Ricreate quando servono.</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <translation>Cache dei tipi di carattere</translation>
    </message>
    <message>
        <source>Lists of the fonts in your font folders that fontconfig keeps so programs start faster. Made again when a program next looks for fonts.</source>
        <translation>Elenchi dei tipi di carattere delle tue cartelle dei caratteri che fontconfig conserva per avviare i programmi più in fretta. Ricreati quando un programma cerca i caratteri.</translation>
    </message>
    <message>
        <source>Colour Conversion Cache</source>
        <translation>Cache di conversione dei colori</translation>
    </message>
    <message>
        <source>The fastest pixel format conversions babl measured for GIMP and GEGL. Measured again when needed.</source>
        <translation>Le conversioni di formato pixel più veloci misurate da babl per GIMP e GEGL. Misurate di nuovo quando servono.</translation>
    </message>
    <message>
        <source>dconf Change Flag</source>
        <translation>Indicatore di modifica di dconf</translation>
    </message>
    <message>
        <source>The file dconf marks when settings change, kept in the cache folder when there is no runtime folder. Your settings are kept elsewhere and stay.</source>
        <translation>Il file che dconf segna quando cambiano le impostazioni, tenuto nella cartella cache se non c’è una cartella di runtime. Le tue impostazioni sono salvate altrove e restano.</translation>
    </message>
    <message>
        <source>Files and folders you moved to the Trash, waiting to be permanently deleted.</source>
        <translation>File e cartelle spostati nel Cestino, in attesa di eliminazione definitiva.</translation>
    </message>
    <message>
        <source>APT Package Downloads</source>
        <translation>Download dei pacchetti APT</translation>
    </message>
    <message>
        <source>Package files downloaded by apt for installs and upgrades already done.</source>
        <translation>File dei pacchetti scaricati da apt per installazioni e aggiornamenti già eseguiti.</translation>
    </message>
    <message>
        <source>systemd Core Dumps</source>
        <translation>Dump di memoria di systemd</translation>
    </message>
    <message>
        <source>Memory images of crashed programs kept by systemd-coredump for debugging.</source>
        <translation>Immagini di memoria di programmi arrestati in modo anomalo, conservate da systemd-coredump per il debug.</translation>
    </message>
    <message>
        <source>NVIDIA OpenGL &amp; Vulkan Cache</source>
        <translation>Cache OpenGL e Vulkan NVIDIA</translation>
    </message>
    <message>
        <source>Compiled OpenGL, Vulkan, and CUDA compute shader cache.</source>
        <translation>Cache degli shader compilati OpenGL, Vulkan e di calcolo CUDA.</translation>
    </message>
    <message>
        <source>Mesa Shader Cache</source>
        <translation>Cache degli shader di Mesa</translation>
    </message>
    <message>
        <source>Compiled OpenGL and Vulkan shaders of the Mesa drivers (AMD, Intel and others). Games recompile them on their next start.</source>
        <translation>Shader OpenGL e Vulkan compilati dei driver Mesa (AMD, Intel e altri). I giochi li ricompilano al prossimo avvio.</translation>
    </message>
    <message>
        <source>Steam Shader Pre-Caching</source>
        <translation>Pre-cache degli shader di Steam</translation>
    </message>
    <message>
        <source>Shaders Steam compiled or downloaded for each game. Games recompile them on their next start.</source>
        <translation>Shader compilati o scaricati da Steam per ogni gioco. I giochi li ricompilano al prossimo avvio.</translation>
    </message>
    <message>
        <source>Opera Browser Cache</source>
        <translation>Cache del browser Opera</translation>
    </message>
    <message>
        <source>Opera web browser cache and asset storage.</source>
        <translation>Cache e archivio delle risorse del browser Opera.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Google Chrome profile. Chrome fills them again as pages are visited.</source>
        <translation>Cache web, degli script e degli shader GPU di ogni profilo di Google Chrome. Chrome le riempie di nuovo man mano che visiti le pagine.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Google Chrome profiles. Rebuilt or downloaded again as Chrome needs them.</source>
        <translation>Cache degli shader GPU e aggiornamenti dei componenti scaricati condivisi da tutti i profili di Google Chrome. Ricreati o riscaricati quando servono a Chrome.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Microsoft Edge profile. Edge fills them again as pages are visited.</source>
        <translation>Cache web, degli script e degli shader GPU di ogni profilo di Microsoft Edge. Edge le riempie di nuovo man mano che visiti le pagine.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Microsoft Edge profiles. Rebuilt or downloaded again as Edge needs them.</source>
        <translation>Cache degli shader GPU e aggiornamenti dei componenti scaricati condivisi da tutti i profili di Microsoft Edge. Ricreati o riscaricati quando servono a Edge.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Brave profile. Brave fills them again as pages are visited.</source>
        <translation>Cache web, degli script e degli shader GPU di ogni profilo di Brave. Brave le riempie di nuovo man mano che visiti le pagine.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Brave profiles. Rebuilt or downloaded again as Brave needs them.</source>
        <translation>Cache degli shader GPU e aggiornamenti dei componenti scaricati condivisi da tutti i profili di Brave. Ricreati o riscaricati quando servono a Brave.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Vivaldi profile. Vivaldi fills them again as pages are visited.</source>
        <translation>Cache web, degli script e degli shader GPU di ogni profilo di Vivaldi. Vivaldi le riempie di nuovo man mano che visiti le pagine.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Vivaldi profiles. Rebuilt or downloaded again as Vivaldi needs them.</source>
        <translation>Cache degli shader GPU e aggiornamenti dei componenti scaricati condivisi da tutti i profili di Vivaldi. Ricreati o riscaricati quando servono a Vivaldi.</translation>
    </message>
    <message>
        <source>VS Code Workspace Storage &amp; Cache</source>
        <translation>Archivio e cache delle aree di lavoro di VS Code</translation>
    </message>
    <message>
        <source>What VS Code and its extensions keep for each folder or workspace opened: open editors, layout, extension data and chat sessions. Every workspace starts afresh without it.</source>
        <translation>Ciò che VS Code e le sue estensioni conservano per ogni cartella o area di lavoro aperta: editor aperti, layout, dati delle estensioni e sessioni di chat. Senza, ogni area di lavoro riparte da zero.</translation>
    </message>
    <message>
        <source>VS Code web cache, compiled code of past versions, and extension caches. Made again as VS Code needs them.</source>
        <translation>Cache web di VS Code, codice compilato delle versioni precedenti e cache delle estensioni. Ricreati quando servono a VS Code.</translation>
    </message>
    <message>
        <source>Indexes, logs and temporary files of each IntelliJ, PyCharm and Android Studio version. Projects are indexed again when next opened.</source>
        <translation>Indici, log e file temporanei di ogni versione di IntelliJ, PyCharm e Android Studio. I progetti vengono reindicizzati alla prossima apertura.</translation>
    </message>
    <message>
        <source>File system caches of each IntelliJ, PyCharm and Android Studio version. They hold the file contents of the IDE&apos;s Local History too, which is lost with them.</source>
        <translation>Cache del file system di ogni versione di IntelliJ, PyCharm e Android Studio. Contengono anche i contenuti dei file della Cronologia locale dell’IDE, che va persa con esse.</translation>
    </message>
    <message>
        <source>NuGet HTTP &amp; Plugin Cache</source>
        <translation>Cache HTTP e dei plugin di NuGet</translation>
    </message>
    <message>
        <source>Downloaded NuGet package files and plugin query results. Downloaded again when a restore needs them.</source>
        <translation>File dei pacchetti NuGet e risultati delle query dei plugin scaricati. Riscaricati quando servono a un ripristino.</translation>
    </message>
    <message>
        <source>Every NuGet package restored on this machine, unpacked. Each .NET project downloads its packages again on its next restore.</source>
        <translation>Tutti i pacchetti NuGet ripristinati su questo computer, decompressi. Ogni progetto .NET riscarica i suoi pacchetti al prossimo ripristino.</translation>
    </message>
    <message>
        <source>Packages downloaded by bun install. Downloaded again when bun install next runs.</source>
        <translation>Pacchetti scaricati da bun install. Riscaricati al prossimo bun install.</translation>
    </message>
    <message>
        <source>Remote modules, npm packages and compiled code cached by Deno. Downloaded and compiled again on the next run.</source>
        <translation>Moduli remoti, pacchetti npm e codice compilato nella cache di Deno. Riscaricati e ricompilati alla prossima esecuzione.</translation>
    </message>
    <message>
        <source>Composer Package Cache</source>
        <translation>Cache dei pacchetti di Composer</translation>
    </message>
    <message>
        <source>PHP package archives and repository metadata cached by Composer. Downloaded again on the next install.</source>
        <translation>Archivi dei pacchetti PHP e metadati dei repository nella cache di Composer. Riscaricati alla prossima installazione.</translation>
    </message>
    <message>
        <source>Node.js headers and libraries downloaded to build native addons. Downloaded again at the next native build.</source>
        <translation>Header e librerie di Node.js scaricati per compilare componenti aggiuntivi nativi. Riscaricati alla prossima build nativa.</translation>
    </message>
    <message>
        <source>Electron release archives downloaded by npm installs. Downloaded again when needed.</source>
        <translation>Archivi delle release di Electron scaricati da npm install. Riscaricati quando servono.</translation>
    </message>
    <message>
        <source>Playwright Test Browsers</source>
        <translation>Browser di test di Playwright</translation>
    </message>
    <message>
        <source>Browser builds downloaded by playwright install. Tests cannot start until they are installed again.</source>
        <translation>Build dei browser scaricate da playwright install. I test non possono partire finché non vengono reinstallate.</translation>
    </message>
    <message>
        <source>Puppeteer Test Browsers</source>
        <translation>Browser di test di Puppeteer</translation>
    </message>
    <message>
        <source>Chrome and Firefox builds downloaded for Puppeteer. Scripts cannot start them until they are installed again.</source>
        <translation>Build di Chrome e Firefox scaricate per Puppeteer. Gli script non possono avviarle finché non vengono reinstallate.</translation>
    </message>
    <message>
        <source>Cypress app versions downloaded for test projects. Each project needs cypress install before its next run.</source>
        <translation>Versioni dell’app Cypress scaricate per i progetti di test. Ogni progetto richiede cypress install prima della prossima esecuzione.</translation>
    </message>
    <message>
        <source>Gradle Wrapper Distributions</source>
        <translation>Distribuzioni del wrapper di Gradle</translation>
    </message>
    <message>
        <source>Whole Gradle versions downloaded by gradlew. Each project downloads its version again on its next build.</source>
        <translation>Versioni complete di Gradle scaricate da gradlew. Ogni progetto riscarica la sua versione alla prossima build.</translation>
    </message>
    <message>
        <source>NVIDIA DirectX Shader Cache</source>
        <translation>Cache degli shader DirectX NVIDIA</translation>
    </message>
    <message>
        <source>Compiled DirectX shader cache for NVIDIA GeForce GPUs. Automatically re-compiled by games as needed.</source>
        <translation>Cache degli shader DirectX compilati per GPU NVIDIA GeForce. Ricompilati automaticamente dai giochi quando servono.</translation>
    </message>
    <message>
        <source>AMD Radeon Shader Cache</source>
        <translation>Cache degli shader AMD Radeon</translation>
    </message>
    <message>
        <source>Compiled DirectX, OpenGL, and Vulkan shader pipeline caches for AMD Radeon graphics.</source>
        <translation>Cache delle pipeline degli shader DirectX, OpenGL e Vulkan compilati per la grafica AMD Radeon.</translation>
    </message>
    <message>
        <source>DirectX D3D Shader Cache</source>
        <translation>Cache degli shader DirectX D3D</translation>
    </message>
    <message>
        <source>Universal Windows DirectX 11/12 graphics pipeline compiled shader cache.</source>
        <translation>Cache degli shader compilati della pipeline grafica DirectX 11/12 di Windows.</translation>
    </message>
    <message>
        <source>Intel Arc &amp; HD Graphics Shader Cache</source>
        <translation>Cache degli shader Intel Arc e HD Graphics</translation>
    </message>
    <message>
        <source>Compiled shader cache for Intel Arc and Iris Xe graphics processors.</source>
        <translation>Cache degli shader compilati per i processori grafici Intel Arc e Iris Xe.</translation>
    </message>
    <message>
        <source>User Temporary Files</source>
        <translation>File temporanei dell’utente</translation>
    </message>
    <message>
        <source>Temporary files created by running applications. Safe to remove.</source>
        <translation>File temporanei creati dalle applicazioni in esecuzione. Rimozione sicura.</translation>
    </message>
    <message>
        <source>Windows System Temp</source>
        <translation>File temporanei di sistema di Windows</translation>
    </message>
    <message>
        <source>System-level temporary files created by Windows OS services.</source>
        <translation>File temporanei di sistema creati dai servizi di Windows.</translation>
    </message>
    <message>
        <source>Windows Crash Dumps &amp; WER</source>
        <translation>Dump di memoria e Segnalazione errori di Windows</translation>
    </message>
    <message>
        <source>Memory dump files (.dmp) and error reporting diagnostics generated during app crashes.</source>
        <translation>File di dump della memoria (.dmp) e diagnostica della segnalazione errori generati durante gli arresti anomali delle app.</translation>
    </message>
    <message>
        <source>Windows Update Download Cache</source>
        <translation>Cache dei download di Windows Update</translation>
    </message>
    <message>
        <source>Downloaded installation packages for Windows Updates already installed.</source>
        <translation>Pacchetti di installazione scaricati per aggiornamenti di Windows già installati.</translation>
    </message>
    <message>
        <source>Windows Prefetch Cache</source>
        <translation>Cache Prefetch di Windows</translation>
    </message>
    <message>
        <source>Prefetch data used to speed up application launch times. Cleaning can free space but apps may launch slightly slower initially.</source>
        <translation>Dati Prefetch usati per velocizzare l’avvio delle applicazioni. La pulizia libera spazio, ma all’inizio le app potrebbero avviarsi un po’ più lentamente.</translation>
    </message>
    <message>
        <source>Windows System Logs &amp; Setup Diagnostics</source>
        <translation>Log di sistema e diagnostica di installazione di Windows</translation>
    </message>
    <message>
        <source>Diagnostic logs and installation history reports.</source>
        <translation>Log di diagnostica e report della cronologia delle installazioni.</translation>
    </message>
    <message>
        <source>Windows Thumbnail &amp; Icon Cache</source>
        <translation>Cache delle anteprime e delle icone di Windows</translation>
    </message>
    <message>
        <source>Cached image and document thumbnail database files (thumbcache_*.db).</source>
        <translation>File di database delle anteprime di immagini e documenti (thumbcache_*.db).</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>Deleted files stored in the Windows Recycle Bin waiting to be permanently purged.</source>
        <translation>File eliminati conservati nel Cestino di Windows, in attesa di eliminazione definitiva.</translation>
    </message>
    <message>
        <source>Scanning Cleaning Rules...</source>
        <translation>Analisi delle regole di pulizia...</translation>
    </message>
    <message>
        <source>Scanning Developer &amp; Build Caches...</source>
        <translation>Analisi delle cache di sviluppo e di build...</translation>
    </message>
    <message>
        <source>Scanning System Junk &amp; Prefetch...</source>
        <translation>Analisi dei file inutili di sistema e Prefetch...</translation>
    </message>
    <message>
        <source>Scanning Web Browser Caches...</source>
        <translation>Analisi delle cache dei browser web...</translation>
    </message>
    <message>
        <source>Scanning Application Leftovers...</source>
        <translation>Analisi dei residui delle applicazioni...</translation>
    </message>
    <message>
        <source>Scanning GPU Shader Caches...</source>
        <translation>Analisi delle cache degli shader GPU...</translation>
    </message>
    <message>
        <source>Scanning Suspicious Temp Executables...</source>
        <translation>Analisi degli eseguibili temporanei sospetti...</translation>
    </message>
    <message>
        <source>Microsoft Teams Cache</source>
        <translation>Cache di Microsoft Teams</translation>
    </message>
    <message>
        <source>Microsoft Teams call logs, avatar cache, and temporary data.</source>
        <translation>Registri delle chiamate, cache degli avatar e dati temporanei di Microsoft Teams.</translation>
    </message>
    <message>
        <source>Zoom Meeting Logs &amp; Temp</source>
        <translation>Log e file temporanei di Zoom</translation>
    </message>
    <message>
        <source>Zoom video conferencing log files.</source>
        <translation>File di log delle videoconferenze Zoom.</translation>
    </message>
    <message>
        <source>Temp Binary/Script: %1</source>
        <translation>Binario/script temporaneo: %1</translation>
    </message>
    <message>
        <source>Standalone executable or script file (%1) dropped in Temporary directory. Usually leftover installer binaries or unwanted dropped scripts.</source>
        <translation>File eseguibile o script isolato (%1) lasciato nella cartella temporanea. Di solito un residuo di un programma di installazione o uno script indesiderato.</translation>
    </message>
    <message>
        <source>Temp Dropped Executable Folder: %1</source>
        <translation>Cartella temporanea con eseguibili: %1</translation>
    </message>
    <message>
        <source>Temporary folder containing executable binaries (%1+ files). Safe to purge.</source>
        <translation>Cartella temporanea che contiene file binari eseguibili (%1+ file). Rimozione sicura.</translation>
    </message>
    <message>
        <source>Orphaned AppData: %1</source>
        <translation>AppData orfana: %1</translation>
    </message>
    <message>
        <source>Orphaned AppData directory from uninstalled application &apos;%1&apos;. No matching installed app found in Windows Registry. It holds only caches, logs and temporary files, none changed for %2 days, and no installed program names it.</source>
        <translation>Cartella AppData orfana dell’applicazione disinstallata &apos;%1&apos;. Nessuna app installata corrispondente trovata nel Registro di sistema di Windows. Contiene solo cache, log e file temporanei, nessuno modificato da %2 giorni, e nessun programma installato la cita.</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Sicuro</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Consigliato</translation>
    </message>
    <message>
        <source>Caution</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Developer Caches</source>
        <translation>Cache di sviluppo</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>File inutili di sistema</translation>
    </message>
    <message>
        <source>Browser Caches</source>
        <translation>Cache dei browser</translation>
    </message>
    <message>
        <source>App Leftovers &amp; Logs</source>
        <translation>Residui delle app e log</translation>
    </message>
    <message>
        <source>Suspicious Temp Executables</source>
        <translation>Eseguibili temporanei sospetti</translation>
    </message>
    <message>
        <source>Custom Targets</source>
        <translation>Obiettivi personalizzati</translation>
    </message>
    <message>
        <source>Initializing system detectors...</source>
        <translation>Inizializzazione dei rilevatori di sistema...</translation>
    </message>
    <message>
        <source>Scan completed!</source>
        <translation>Analisi completata!</translation>
    </message>
    <message>
        <source>Failed to clean &apos;%1&apos;: %2</source>
        <translation>Impossibile pulire &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 elemento</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementi</translation>
    </message>
    <message>
        <source>Kept %1: %2</source>
        <translation>Mantenuto: %1 (%2)</translation>
    </message>
    <message>
        <source>Kept in use: %1</source>
        <translation>Mantenuto, in uso: %1</translation>
    </message>
    <message>
        <source>Kept %1 in use: %2</source>
        <translation>Mantenuto, in uso: %1 di %2</translation>
    </message>
    <message>
        <source>Kept %1 %2: %3</source>
        <translation>Mantenuto: %1 %2 (%3)</translation>
    </message>
    <message>
        <source>Locked file in use: %1</source>
        <translation>File bloccato in uso: %1</translation>
    </message>
    <message>
        <source>%1 is too large for the Recycle Bin; left in place.</source>
        <translation>%1 è troppo grande per il Cestino; lasciato al suo posto.</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin; left it in place: %2.</source>
        <translation>Impossibile spostare %1 nel Cestino; lasciato al suo posto: %2.</translation>
    </message>
    <message>
        <source>Could not move %1 of %2 to the Recycle Bin; left it in place: %3.</source>
        <translation>Impossibile spostare %1 di %2 nel Cestino; lasciato al suo posto: %3.</translation>
    </message>
    <message>
        <source>Could not move %1 of %2 to the Recycle Bin; left them in place: %3.</source>
        <translation>Impossibile spostare %1 di %2 nel Cestino; lasciati al loro posto: %3.</translation>
    </message>
    <message>
        <source>%1 of %2 is too large for the Recycle Bin; left in place.</source>
        <translation>%1 di %2 è troppo grande per il Cestino; lasciato al suo posto.</translation>
    </message>
    <message>
        <source>%1 of %2 are too large for the Recycle Bin; left in place.</source>
        <translation>%1 di %2 sono troppo grandi per il Cestino; lasciati al loro posto.</translation>
    </message>
    <message>
        <source>Rule &apos;%1&apos; %2; left out.</source>
        <translation>Regola &apos;%1&apos; %2; esclusa.</translation>
    </message>
    <message>
        <source>Kept %1 item %2</source>
        <translation>%1 elemento mantenuto (%2)</translation>
    </message>
    <message>
        <source>Kept %1 items %2</source>
        <translation>%1 elementi mantenuti (%2)</translation>
    </message>
    <message>
        <source>TEMP points at %1, which is not a temporary folder; skipped</source>
        <translation>TEMP punta a %1, che non è una cartella temporanea; ignorato</translation>
    </message>
    <message>
        <source>%1 points at %2, which is not an application-data folder; its leftovers are not searched</source>
        <translation>%1 punta a %2, che non è una cartella di dati delle applicazioni; i suoi residui non vengono cercati</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>Drive C</source>
        <translation>Unità C</translation>
    </message>
    <message>
        <source>%1: when it last changed is unknown; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>%1: ultima modifica sconosciuta; la prossima build lo ricrea, il che richiede tempo. Cartella %3 di %4: può contenere ciò che nessun file di lock indica (un pacchetto installato a mano), che andrebbe perso.</translation>
    </message>
    <message>
        <source>%1: not touched for %2 days. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>%1: non modificato da %2 giorni. Cartella %3 di %4: può contenere ciò che nessun file di lock indica (un pacchetto installato a mano), che andrebbe perso.</translation>
    </message>
    <message>
        <source>in use: changed today; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>in uso: modificato oggi; la prossima build lo ricrea, il che richiede tempo. Cartella %3 di %4: può contenere ciò che nessun file di lock indica (un pacchetto installato a mano), che andrebbe perso.</translation>
    </message>
    <message>
        <source>in use: changed 1 day ago; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>in uso: modificato 1 giorno fa; la prossima build lo ricrea, il che richiede tempo. Cartella %3 di %4: può contenere ciò che nessun file di lock indica (un pacchetto installato a mano), che andrebbe perso.</translation>
    </message>
    <message>
        <source>in use: changed %2 days ago; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>in uso: modificato %2 giorni fa; la prossima build lo ricrea, il che richiede tempo. Cartella %3 di %4: può contenere ciò che nessun file di lock indica (un pacchetto installato a mano), che andrebbe perso.</translation>
    </message>
    <message>
        <source>%1: when it last changed is unknown; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>%1: ultima modifica sconosciuta; la prossima build lo ricrea, il che richiede tempo. Output di build %3 di %4, ricreato dai suoi strumenti.</translation>
    </message>
    <message>
        <source>%1: not touched for %2 days. %3 build output of %4, made again by its tools.</source>
        <translation>%1: non modificato da %2 giorni. Output di build %3 di %4, ricreato dai suoi strumenti.</translation>
    </message>
    <message>
        <source>in use: changed today; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>in uso: modificato oggi; la prossima build lo ricrea, il che richiede tempo. Output di build %3 di %4, ricreato dai suoi strumenti.</translation>
    </message>
    <message>
        <source>in use: changed 1 day ago; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>in uso: modificato 1 giorno fa; la prossima build lo ricrea, il che richiede tempo. Output di build %3 di %4, ricreato dai suoi strumenti.</translation>
    </message>
    <message>
        <source>in use: changed %2 days ago; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>in uso: modificato %2 giorni fa; la prossima build lo ricrea, il che richiede tempo. Output di build %3 di %4, ricreato dai suoi strumenti.</translation>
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
        <translation> AMMINISTRATORE </translation>
    </message>
    <message>
        <source> USER MODE </source>
        <translation> MODALITÀ UTENTE </translation>
    </message>
    <message>
        <source>by @tovelbranck ↗</source>
        <translation>di @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Master System &amp; Developer Build Cache Reclaimer</source>
        <translation>Pulitore del sistema e delle cache di build</translation>
    </message>
    <message>
        <source>🔍 Scan System</source>
        <translation>🔍 Analizza sistema</translation>
    </message>
    <message>
        <source>🧪 Dry Run</source>
        <translation>🧪 Simulazione</translation>
    </message>
    <message>
        <source>🧹 Clean Selected</source>
        <translation>🧹 Pulisci selezionati</translation>
    </message>
    <message>
        <source>%1: %2 free of %3 (%4% used)</source>
        <translation>%1: %2 liberi su %3 (%4% in uso)</translation>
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
        <translation>🔍 Analizza sistema</translation>
    </message>
    <message>
        <source>%1 currently used (%2%)</source>
        <translation>%1 attualmente in uso (%2%)</translation>
    </message>
    <message>
        <source>Sorvanta Studio v2.0 - Performance &amp; Gaming Suite</source>
        <translation>Sorvanta Studio v2.0 - Suite prestazioni e giochi</translation>
    </message>
    <message>
        <source>Total Scanned Junk</source>
        <translation>Totale file inutili</translation>
    </message>
    <message numerus="yes">
        <source>%Ln total targets found</source>
        <comment>%Ln total target found</comment>
        <translation>
            <numerusform>%Ln obiettivo trovato in totale</numerusform>
            <numerusform>%Ln obiettivi trovati in totale</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected for Cleanup</source>
        <translation>Selezionati per la pulizia</translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets selected</source>
        <comment>%Ln target selected</comment>
        <translation>
            <numerusform>%Ln obiettivo selezionato</numerusform>
            <numerusform>%Ln obiettivi selezionati</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: Free Space</source>
        <translation>%1: spazio libero</translation>
    </message>
    <message>
        <source>🧹 Junk &amp; Cache Cleaner</source>
        <translation>🧹 Pulizia file inutili e cache</translation>
    </message>
    <message>
        <source>🚀 Game &amp; RAM Booster</source>
        <translation>🚀 Booster giochi e RAM</translation>
    </message>
    <message>
        <source>⏳ Scanning...</source>
        <translation>⏳ Analisi in corso...</translation>
    </message>
    <message numerus="yes">
        <source>%Ln total targets found in %1s</source>
        <comment>%Ln total target found in %1s</comment>
        <translation>
            <numerusform>%Ln obiettivo trovato in totale in %1 s</numerusform>
            <numerusform>%Ln obiettivi trovati in totale in %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets selected for purge</source>
        <comment>%Ln target selected for purge</comment>
        <translation>
            <numerusform>%Ln obiettivo selezionato per l’eliminazione</numerusform>
            <numerusform>%Ln obiettivi selezionati per l’eliminazione</numerusform>
        </translation>
    </message>
    <message>
        <source>No Targets Selected</source>
        <translation>Nessun obiettivo selezionato</translation>
    </message>
    <message>
        <source>Please check at least one item or category to clean.</source>
        <translation>Seleziona almeno un elemento o una categoria da pulire.</translation>
    </message>
    <message>
        <source>🧪 Dry-Run Simulation</source>
        <translation>🧪 Simulazione</translation>
    </message>
    <message>
        <source>🧹 System Cache Cleanup</source>
        <translation>🧹 Pulizia della cache di sistema</translation>
    </message>
</context>
<context>
    <name>SpaceMap</name>
    <message>
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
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
        <translation>Archivi e immagini disco</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programmi</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Safe junk: %1</source>
        <translation>File inutili sicuri: %1</translation>
    </message>
    <message>
        <source>Recommended: %1</source>
        <translation>Consigliato: %1</translation>
    </message>
    <message>
        <source>Caution: %1</source>
        <translation>Attenzione: %1</translation>
    </message>
    <message>
        <source>%1, %2% of the folder above</source>
        <translation>%1, %2% della cartella superiore</translation>
    </message>
    <message>
        <source>Last changed %1</source>
        <translation>Ultima modifica: %1</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message numerus="yes">
        <source>Clean interrupted: reclaimed %1 of disk space; %2 of %n targets were handled, the rest left untouched.</source>
        <comment>Clean interrupted: reclaimed %1 of disk space; %2 of %n target was handled, the rest left untouched.</comment>
        <translation>
            <numerusform>Pulizia interrotta: recuperati %1 di spazio su disco; elaborati %2 di %n obiettivo, il resto è rimasto intatto.</numerusform>
            <numerusform>Pulizia interrotta: recuperati %1 di spazio su disco; elaborati %2 di %n obiettivi, il resto è rimasto intatto.</numerusform>
        </translation>
    </message>
    <message>
        <source>✅ Clean Finished! Reclaimed %1 of disk space.</source>
        <translation>✅ Pulizia terminata! Recuperati %1 di spazio su disco.</translation>
    </message>
    <message>
        <source>Not everything was cleaned: %1, %2.</source>
        <translation>Non è stato pulito tutto: %1, %2.</translation>
    </message>
    <message>
        <source>Master System &amp; Developer Cache Cleaner</source>
        <translation>Pulitore del sistema e delle cache di sviluppo</translation>
    </message>
    <message>
        <source>ADMINISTRATOR</source>
        <translation>AMMINISTRATORE</translation>
    </message>
    <message>
        <source>USER MODE</source>
        <translation>MODALITÀ UTENTE</translation>
    </message>
    <message>
        <source>Privilege Status: %1</source>
        <translation>Livello di privilegi: %1</translation>
    </message>
    <message>
        <source>Scan Analysis Complete (%1s)</source>
        <translation>Analisi completata (%1 s)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Targets Count</source>
        <translation>Numero di obiettivi</translation>
    </message>
    <message>
        <source>Reclaimable Size</source>
        <translation>Dimensione recuperabile</translation>
    </message>
    <message>
        <source>TOTAL RECLAIMABLE</source>
        <translation>TOTALE RECUPERABILE</translation>
    </message>
    <message>
        <source>Only files changed more than %1 ago are offered.</source>
        <translation>Vengono proposti solo i file modificati più di %1 fa.</translation>
    </message>
    <message>
        <source>Excluded: %1.</source>
        <translation>Esclusi: %1.</translation>
    </message>
    <message>
        <source>Analyzing disk caches...</source>
        <translation>Analisi delle cache del disco...</translation>
    </message>
    <message>
        <source>No junk caches found. System is clean!</source>
        <translation>Nessuna cache inutile trovata. Il sistema è pulito!</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean (Recommended and Caution ones to the Recycle Bin) %1 across %n targets?</source>
        <comment>Are you sure you want to clean (Recommended and Caution ones to the Recycle Bin) %1 across %n target?</comment>
        <translation>
            <numerusform>Vuoi davvero pulire %1 in %n obiettivo (Consigliato e Attenzione nel Cestino)?</numerusform>
            <numerusform>Vuoi davvero pulire %1 in %n obiettivi (Consigliato e Attenzione nel Cestino)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to permanently delete %1 across %n targets?</source>
        <comment>Are you sure you want to permanently delete %1 across %n target?</comment>
        <translation>
            <numerusform>Vuoi davvero eliminare definitivamente %1 in %n obiettivo?</numerusform>
            <numerusform>Vuoi davvero eliminare definitivamente %1 in %n obiettivi?</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleanup cancelled by user.</source>
        <translation>Pulizia annullata dall’utente.</translation>
    </message>
    <message>
        <source>DRY-RUN SIMULATION</source>
        <translation>SIMULAZIONE</translation>
    </message>
    <message>
        <source>CLEANUP TO THE RECYCLE BIN</source>
        <translation>PULIZIA NEL CESTINO</translation>
    </message>
    <message>
        <source>PERMANENT CLEANUP</source>
        <translation>PULIZIA DEFINITIVA</translation>
    </message>
    <message>
        <source>Executing %1...</source>
        <translation>Esecuzione: %1...</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>Pulizia in corso...</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>Elaborazione: %1</translation>
    </message>
    <message>
        <source>Please enter Y or N</source>
        <translation>Inserisci Y o N</translation>
    </message>
    <message numerus="yes">
        <source>Includes %n Caution targets (review before answering):</source>
        <comment>Includes %n Caution target (review before answering):</comment>
        <translation>
            <numerusform>Include %n obiettivo Attenzione (controlla prima di rispondere):</numerusform>
            <numerusform>Include %n obiettivi Attenzione (controlla prima di rispondere):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left %n Caution targets alone (%1); name caution in --safety to clean them.</source>
        <comment>Left %n Caution target alone (%1); name caution in --safety to clean it.</comment>
        <translation>
            <numerusform>%n obiettivo Attenzione lasciato intatto (%1); indica caution in --safety per pulirlo.</numerusform>
            <numerusform>%n obiettivi Attenzione lasciati intatti (%1); indica caution in --safety per pulirli.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n targets (%1) to the Recycle Bin; they take their space until the bin is emptied.</source>
        <comment>Moved %n target (%1) to the Recycle Bin; it takes its space until the bin is emptied.</comment>
        <translation>
            <numerusform>%n obiettivo (%1) spostato nel Cestino; occupa spazio finché il Cestino non viene svuotato.</numerusform>
            <numerusform>%n obiettivi (%1) spostati nel Cestino; occupano spazio finché il Cestino non viene svuotato.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n targets skipped</source>
        <comment>%n target skipped</comment>
        <translation>
            <numerusform>%n obiettivo ignorato</numerusform>
            <numerusform>%n obiettivi ignorati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <comment>%n error</comment>
        <translation>
            <numerusform>%n errore</numerusform>
            <numerusform>%n errori</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::ProjectFoldersButton</name>
    <message>
        <source>Add a folder of projects</source>
        <translation>Aggiungi una cartella di progetti</translation>
    </message>
    <message>
        <source>Project folders…</source>
        <translation>Cartelle dei progetti…</translation>
    </message>
    <message>
        <source>Adds a folder to look for projects&apos; build output in, for this session, and scans again</source>
        <translation>Aggiunge, per questa sessione, una cartella in cui cercare l’output di build dei progetti e ripete l’analisi</translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::SorvantaApp</name>
    <message>
        <source>Space Map</source>
        <translation>Mappa dello spazio</translation>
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
        <translation>Unità</translation>
    </message>
    <message>
        <source>Pick a drive</source>
        <translation>Scegli un’unità</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Choose folder…</source>
        <translation>Scegli cartella…</translation>
    </message>
    <message>
        <source>Walk status</source>
        <translation>Stato della misurazione</translation>
    </message>
    <message>
        <source>Where you are</source>
        <translation>Posizione corrente</translation>
    </message>
    <message>
        <source>Show only this kind</source>
        <translation>Mostra solo questo tipo</translation>
    </message>
    <message>
        <source>Kinds</source>
        <translation>Tipi</translation>
    </message>
    <message>
        <source>Every kind</source>
        <translation>Tutti i tipi</translation>
    </message>
    <message>
        <source>Not changed for a year</source>
        <translation>Non modificati da un anno</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>Elementi più grandi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elementi</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Show in Explorer</source>
        <translation>Mostra in Esplora file</translation>
    </message>
    <message>
        <source>Clean…</source>
        <translation>Pulisci…</translation>
    </message>
    <message>
        <source>Move to Recycle Bin…</source>
        <translation>Sposta nel Cestino…</translation>
    </message>
    <message>
        <source>Legend and totals by kind</source>
        <translation>Legenda e totali per tipo</translation>
    </message>
    <message>
        <source>Measuring… %1 files, %2 — %3</source>
        <translation>Misurazione… %1 file, %2 — %3</translation>
    </message>
    <message>
        <source>%1 — %2 free of %3</source>
        <translation>%1 — %2 liberi su %3</translation>
    </message>
    <message>
        <source>Measuring %1…</source>
        <translation>Misurazione di %1…</translation>
    </message>
    <message>
        <source>%1 in %2 files and %3 folders (%4 on disk)</source>
        <translation>%1 in %2 file e %3 cartelle (%4 su disco)</translation>
    </message>
    <message numerus="yes">
        <source>Access denied: %n folders, e.g. %1</source>
        <translation>
            <numerusform>Accesso negato: %n cartella, ad es. %1</numerusform>
            <numerusform>Accesso negato: %n cartelle, ad es. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleaning %1…</source>
        <translation>Pulizia di %1…</translation>
    </message>
    <message>
        <source>Cleaned: %1 freed</source>
        <translation>Pulizia completata: %1 liberati</translation>
    </message>
    <message>
        <source>%1 stays: a protected folder (a drive, the profile, a known folder, the Windows or program folders) or what holds one never goes to the Recycle Bin from here.</source>
        <translation>%1 resta: una cartella protetta (un’unità, il profilo, una cartella nota, le cartelle di Windows o dei programmi) o ciò che ne contiene una non va mai nel Cestino da qui.</translation>
    </message>
    <message>
        <source>Move %1 (%2) to the Recycle Bin?</source>
        <translation>Spostare %1 (%2) nel Cestino?</translation>
    </message>
    <message>
        <source>Moved %1 to the Recycle Bin.</source>
        <translation>%1 spostato nel Cestino.</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin; left it in place: %2</source>
        <translation>Impossibile spostare %1 nel Cestino; lasciato al suo posto: %2</translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::SpaceMapView</name>
    <message>
        <source>Space map</source>
        <translation>Mappa dello spazio</translation>
    </message>
    <message>
        <source>Tiles sized by the space each item takes; the list beside it holds the same items</source>
        <translation>Riquadri grandi quanto lo spazio occupato da ogni elemento; l’elenco accanto contiene gli stessi elementi</translation>
    </message>
    <message>
        <source>Pick a drive or a folder to see where its space went.</source>
        <translation>Scegli un’unità o una cartella per vedere dove è finito il suo spazio.</translation>
    </message>
</context>
</TS>
