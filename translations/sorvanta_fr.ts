<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AgeFilterBox</name>
    <message>
        <source>Any age</source>
        <translation>Tout âge</translation>
    </message>
    <message>
        <source>Older than 1 day</source>
        <translation>Plus d’un jour</translation>
    </message>
    <message>
        <source>Older than 1 week</source>
        <translation>Plus d’une semaine</translation>
    </message>
    <message>
        <source>Older than 1 month</source>
        <translation>Plus d’un mois</translation>
    </message>
    <message>
        <source>Age filter</source>
        <translation>Filtre d’âge</translation>
    </message>
    <message>
        <source>Ages to offer</source>
        <translation>Âges proposés</translation>
    </message>
    <message>
        <source>Offer only files not changed within this time</source>
        <translation>Ne proposer que les fichiers non modifiés depuis cette durée</translation>
    </message>
</context>
<context>
    <name>BoostTab</name>
    <message>
        <source>⚡ RUN ONE-CLICK GAME BOOST</source>
        <translation>⚡ LANCER LE BOOST DE JEU EN UN CLIC</translation>
    </message>
    <message>
        <source>Instantly trim background process RAM, flush GPU DirectX/NVIDIA/AMD shader caches, and reset network DNS for stutter-free gaming performance.</source>
        <translation>Réduit aussitôt la RAM des processus en arrière-plan, vide les caches de shaders GPU DirectX/NVIDIA/AMD et réinitialise le DNS pour des jeux sans saccades.</translation>
    </message>
    <message>
        <source>🚀 GAME &amp; SYSTEM RAM BOOSTER</source>
        <translation>🚀 BOOST RAM DU JEU ET DU SYSTÈME</translation>
    </message>
    <message>
        <source>Optimization diagnostics log</source>
        <translation>Journal de diagnostic de l’optimisation</translation>
    </message>
    <message>
        <source>System Optimizer Ready.</source>
        <translation>Optimiseur système prêt.</translation>
    </message>
    <message>
        <source>Click &apos;Run One-Click Game Boost&apos; to optimize RAM, GPU caches, and network latency.</source>
        <translation>Cliquez sur « Lancer le boost de jeu en un clic » pour optimiser la RAM, les caches GPU et la latence réseau.</translation>
    </message>
    <message>
        <source>📋 Optimization Diagnostics Log</source>
        <translation>📋 Journal de diagnostic de l’optimisation</translation>
    </message>
    <message>
        <source>System RAM Memory: %1 Used (%2%)</source>
        <translation>Mémoire RAM du système : %1 utilisés (%2%)</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total : %1</translation>
    </message>
    <message>
        <source>Available: %1</source>
        <translation>Disponible : %1</translation>
    </message>
    <message>
        <source>⏳ Optimizing Performance...</source>
        <translation>⏳ Optimisation en cours...</translation>
    </message>
    <message>
        <source>[BOOST] Starting Game Boost pipeline...</source>
        <translation>[BOOST] Démarrage du boost de jeu...</translation>
    </message>
    <message>
        <source>[RAM] Trimmed memory across %1 active background processes.</source>
        <translation>[RAM] Mémoire réduite pour %1 processus actifs en arrière-plan.</translation>
    </message>
    <message>
        <source>[RAM] Reclaimed %1 of physical RAM!</source>
        <translation>[RAM] %1 de RAM physique récupérés !</translation>
    </message>
    <message>
        <source>[RAM] No measurable change in the physical RAM in use.</source>
        <translation>[RAM] Aucun changement mesurable de la RAM physique utilisée.</translation>
    </message>
    <message>
        <source>[GPU] Cleared %1 of compiled GPU Shader Caches.</source>
        <translation>[GPU] %1 de caches de shaders GPU compilés effacés.</translation>
    </message>
    <message>
        <source>[NET] Flushed Windows DNS Resolver Cache successfully.</source>
        <translation>[NET] Cache du résolveur DNS de Windows vidé.</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>aucune raison indiquée</translation>
    </message>
    <message>
        <source>[NET] The DNS resolver cache was not flushed: %1.</source>
        <translation>[NET] Le cache du résolveur DNS n’a pas été vidé : %1.</translation>
    </message>
    <message>
        <source>Last boost: the DNS flush failed (%1).</source>
        <translation>Dernier boost : échec du vidage DNS (%1).</translation>
    </message>
    <message>
        <source>=== BOOST COMPLETE ===</source>
        <translation>=== BOOST TERMINÉ ===</translation>
    </message>
    <message>
        <source>Total Space &amp; Memory Reclaimed: %1</source>
        <translation>Espace et mémoire récupérés au total : %1</translation>
    </message>
</context>
<context>
    <name>TargetListModel</name>
    <message>
        <source>Total: %1 (%2)</source>
        <translation>Total : %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets</source>
        <comment>%Ln target</comment>
        <translation>
            <numerusform>%Ln cible</numerusform>
            <numerusform>%Ln cibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <comment>%Ln item</comment>
        <translation>
            <numerusform>%Ln élément</numerusform>
            <numerusform>%Ln éléments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanerTab</name>
    <message>
        <source>🔎 Search targets by name, path, or extension...</source>
        <translation>🔎 Rechercher des cibles par nom, chemin ou extension...</translation>
    </message>
    <message>
        <source>Search targets</source>
        <translation>Rechercher des cibles</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Safe &amp; Recommended Only</source>
        <translation>Sûr et recommandé uniquement</translation>
    </message>
    <message>
        <source>Ticks every target the search shows</source>
        <translation>Coche toutes les cibles affichées par la recherche</translation>
    </message>
    <message>
        <source>Unticks every target the search shows</source>
        <translation>Décoche toutes les cibles affichées par la recherche</translation>
    </message>
    <message>
        <source>Ticks the Safe and Recommended targets the search shows and unticks its Caution ones</source>
        <translation>Coche les cibles Sûr et Recommandé affichées par la recherche et décoche les cibles Attention</translation>
    </message>
    <message>
        <source>No targets match “%1”</source>
        <translation>Aucune cible ne correspond à « %1 »</translation>
    </message>
    <message>
        <source>Click &apos;Scan System&apos; to analyze system junk, developer caches, and browser storage.</source>
        <translation>Cliquez sur « Analyser le système » pour analyser les fichiers inutiles du système, les caches de développement et les données des navigateurs.</translation>
    </message>
</context>
<context>
    <name>CategoryView</name>
    <message>
        <source>Targets to clean</source>
        <translation>Cibles à nettoyer</translation>
    </message>
</context>
<context>
    <name>CleanProgressModal</name>
    <message>
        <source>Preparing operation...</source>
        <translation>Préparation de l’opération...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Developed by @tovelbranck ↗</source>
        <translation>Développé par @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Cleanup log</source>
        <translation>Journal du nettoyage</translation>
    </message>
    <message>
        <source>Processed %1/%2 | %3: %4</source>
        <translation>Traités %1/%2 | %3 : %4</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <comment>%Ln item</comment>
        <translation>
            <numerusform>%Ln élément</numerusform>
            <numerusform>%Ln éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Would free</source>
        <translation>Serait libéré</translation>
    </message>
    <message>
        <source>Freed</source>
        <translation>Libéré</translation>
    </message>
    <message>
        <source> | In the Recycle Bin: %1</source>
        <translation> | Dans la Corbeille : %1</translation>
    </message>
    <message>
        <source>[WOULD CLEAN] %1</source>
        <translation>[SERAIT NETTOYÉ] %1</translation>
    </message>
    <message>
        <source>[RECYCLED] %1</source>
        <translation>[CORBEILLE] %1</translation>
    </message>
    <message>
        <source>[CLEAN] %1</source>
        <translation>[NETTOYÉ] %1</translation>
    </message>
    <message>
        <source>✅ Dry Run Complete</source>
        <translation>✅ Simulation terminée</translation>
    </message>
    <message>
        <source>Dry run: %1 would be freed; nothing was deleted</source>
        <translation>Simulation : %1 seraient libérés ; rien n’a été supprimé</translation>
    </message>
    <message>
        <source>=== SUMMARY ===</source>
        <translation>=== RÉSUMÉ ===</translation>
    </message>
    <message>
        <source>Would be freed: %1 (dry run: nothing was deleted)</source>
        <translation>Serait libéré : %1 (simulation : rien n’a été supprimé)</translation>
    </message>
    <message>
        <source>✅ Cleanup Operation Complete!</source>
        <translation>✅ Nettoyage terminé !</translation>
    </message>
    <message>
        <source>Reclaimed %1 of disk space; %2 moved to the Recycle Bin.</source>
        <translation>%1 d’espace disque récupérés ; %2 déplacés dans la Corbeille.</translation>
    </message>
    <message>
        <source>Successfully reclaimed %1 of disk space!</source>
        <translation>%1 d’espace disque récupérés !</translation>
    </message>
    <message>
        <source>Total Space Reclaimed: %1</source>
        <translation>Espace récupéré au total : %1</translation>
    </message>
    <message>
        <source>Moved to the Recycle Bin: %1 (not freed until it is emptied)</source>
        <translation>Déplacé dans la Corbeille : %1 (libéré seulement quand elle est vidée)</translation>
    </message>
    <message>
        <source>Skipped/Locked items: %1</source>
        <translation>Éléments ignorés/verrouillés : %1</translation>
    </message>
    <message>
        <source>[NOT RECYCLED] %1</source>
        <translation>[HORS CORBEILLE] %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>ConfirmEntry</name>
    <message>
        <source>Path: %1</source>
        <translation>Chemin : %1</translation>
    </message>
    <message>
        <source>, check before cleaning</source>
        <translation>, à vérifier avant le nettoyage</translation>
    </message>
</context>
<context>
    <name>ConfirmList</name>
    <message>
        <source>Targets to be cleaned</source>
        <translation>Cibles qui seront nettoyées</translation>
    </message>
</context>
<context>
    <name>ConfirmModal</name>
    <message>
        <source>🧹 Confirm System Cleanup - Sorvanta Studio</source>
        <translation>🧹 Confirmer le nettoyage du système - Sorvanta Studio</translation>
    </message>
    <message>
        <source>Move Recommended and Caution items to the Recycle Bin</source>
        <translation>Déplacer les éléments Recommandé et Attention dans la Corbeille</translation>
    </message>
    <message>
        <source>I confirm and want to delete the selected items listed above.</source>
        <translation>Je confirme et veux supprimer les éléments sélectionnés ci-dessus.</translation>
    </message>
    <message>
        <source>Cancel / Keep Files</source>
        <translation>Annuler / Garder les fichiers</translation>
    </message>
    <message>
        <source>⚡ Clean Files Now</source>
        <translation>⚡ Nettoyer maintenant</translation>
    </message>
    <message>
        <source>🧹 Confirm System Cleanup</source>
        <translation>🧹 Confirmer le nettoyage du système</translation>
    </message>
    <message>
        <source>Developed by @tovelbranck ↗</source>
        <translation>Développé par @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Ready to free up %1 of disk space</source>
        <translation>Prêt à libérer %1 d’espace disque</translation>
    </message>
    <message numerus="yes">
        <source>You have selected %Ln targets for cleanup. </source>
        <comment>You have selected %Ln target for cleanup. </comment>
        <translation>
            <numerusform>Vous avez sélectionné %Ln cible à nettoyer. </numerusform>
            <numerusform>Vous avez sélectionné %Ln cibles à nettoyer. </numerusform>
        </translation>
    </message>
    <message>
        <source>The Safe ones will be deleted from your computer; the Recommended and Caution ones (%1) go to the Recycle Bin, where they take their space until it is emptied.</source>
        <translation>Les éléments Sûr seront supprimés de votre ordinateur ; les éléments Recommandé et Attention (%1) vont dans la Corbeille, où ils occupent leur espace jusqu’à ce qu’elle soit vidée.</translation>
    </message>
    <message>
        <source>The files listed below will be safely deleted from your computer.</source>
        <translation>Les fichiers ci-dessous seront supprimés de votre ordinateur en toute sécurité.</translation>
    </message>
    <message>
        <source> (Includes custom app leftover folders selected by you).</source>
        <translation> (Inclut les dossiers résiduels d’applications que vous avez choisis).</translation>
    </message>
</context>
<context>
    <name>CreditButton</name>
    <message>
        <source>Opens %1 in the browser</source>
        <translation>Ouvre %1 dans le navigateur</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>%1&apos;s Chromium disk cache, recognised by the files Chromium writes for it. Made again as the app needs it.</source>
        <translation>Cache disque Chromium de %1, reconnu aux fichiers que Chromium y écrit. Recréé quand l’application en a besoin.</translation>
    </message>
    <message>
        <source>Crash reports (memory dumps) Crashpad saved for %1.</source>
        <translation>Rapports de plantage (vidages mémoire) enregistrés par Crashpad pour %1.</translation>
    </message>
    <message>
        <source>Spotify Offline Cache &amp; Data</source>
        <translation>Cache hors ligne et données de Spotify</translation>
    </message>
    <message>
        <source>Cached songs and audio streams from Spotify.</source>
        <translation>Morceaux et flux audio mis en cache par Spotify.</translation>
    </message>
    <message>
        <source>Discord Media &amp; GPU Cache</source>
        <translation>Cache multimédia et GPU de Discord</translation>
    </message>
    <message>
        <source>Discord app media cache and Electron runtime cache.</source>
        <translation>Cache multimédia de l’application Discord et cache du moteur Electron.</translation>
    </message>
    <message>
        <source>Slack App Cache</source>
        <translation>Cache de l’application Slack</translation>
    </message>
    <message>
        <source>Slack webview assets and image cache.</source>
        <translation>Ressources web et cache d’images de Slack.</translation>
    </message>
    <message>
        <source>Thunderbird Cache</source>
        <translation>Cache de Thunderbird</translation>
    </message>
    <message>
        <source>Web content Thunderbird downloaded for messages and its pages, and the scripts it compiled to start faster. Mail stays in the profile.</source>
        <translation>Contenu web téléchargé par Thunderbird pour les messages et ses pages, et scripts compilés pour démarrer plus vite. Le courrier reste dans le profil.</translation>
    </message>
    <message>
        <source>Flatpak App Caches</source>
        <translation>Caches des applications Flatpak</translation>
    </message>
    <message>
        <source>The cache folder of each Flatpak app. Apps make their caches again; one that keeps media for offline use downloads it again.</source>
        <translation>Le dossier cache de chaque application Flatpak. Les applications recréent leurs caches ; celle qui garde des médias hors ligne les télécharge à nouveau.</translation>
    </message>
    <message>
        <source>Snap App Caches</source>
        <translation>Caches des applications Snap</translation>
    </message>
    <message>
        <source>The cache folder of each snap. Apps make their caches again; one that keeps media for offline use downloads it again.</source>
        <translation>Le dossier cache de chaque snap. Les applications recréent leurs caches ; celle qui garde des médias hors ligne les télécharge à nouveau.</translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation>Cache de Google Chrome</translation>
    </message>
    <message>
        <source>Google Chrome web cache, script bytecode cache, and GPU shader cache.</source>
        <translation>Cache web, cache de bytecode des scripts et cache de shaders GPU de Google Chrome.</translation>
    </message>
    <message>
        <source>Chromium Cache</source>
        <translation>Cache de Chromium</translation>
    </message>
    <message>
        <source>Chromium web cache, script bytecode cache, and GPU shader cache.</source>
        <translation>Cache web, cache de bytecode des scripts et cache de shaders GPU de Chromium.</translation>
    </message>
    <message>
        <source>Microsoft Edge Cache</source>
        <translation>Cache de Microsoft Edge</translation>
    </message>
    <message>
        <source>Microsoft Edge browser HTTP cache, script cache, and shader cache.</source>
        <translation>Cache HTTP, cache des scripts et cache de shaders du navigateur Microsoft Edge.</translation>
    </message>
    <message>
        <source>Mozilla Firefox Cache</source>
        <translation>Cache de Mozilla Firefox</translation>
    </message>
    <message>
        <source>Mozilla Firefox offline web cache and media cache files.</source>
        <translation>Fichiers du cache web hors ligne et du cache multimédia de Mozilla Firefox.</translation>
    </message>
    <message>
        <source>Mozilla Firefox Startup Cache</source>
        <translation>Cache de démarrage de Mozilla Firefox</translation>
    </message>
    <message>
        <source>Scripts and interface files Firefox compiled to start faster. Made again on its next start.</source>
        <translation>Scripts et fichiers d’interface compilés par Firefox pour démarrer plus vite. Recréés au prochain démarrage.</translation>
    </message>
    <message>
        <source>Brave Browser Cache</source>
        <translation>Cache du navigateur Brave</translation>
    </message>
    <message>
        <source>Brave privacy browser disk cache and V8 JS code cache.</source>
        <translation>Cache disque et cache de code JS V8 du navigateur Brave.</translation>
    </message>
    <message>
        <source>Vivaldi Browser Cache</source>
        <translation>Cache du navigateur Vivaldi</translation>
    </message>
    <message>
        <source>Vivaldi web browser cache data.</source>
        <translation>Données du cache du navigateur Vivaldi.</translation>
    </message>
    <message>
        <source>NPM Package Cache</source>
        <translation>Cache des paquets NPM</translation>
    </message>
    <message>
        <source>Downloaded NPM packages and tarballs. Automatically re-downloaded when npm install runs.</source>
        <translation>Paquets et archives NPM téléchargés. Téléchargés à nouveau automatiquement par npm install.</translation>
    </message>
    <message>
        <source>Yarn Cache</source>
        <translation>Cache de Yarn</translation>
    </message>
    <message>
        <source>Yarn package manager cached tarballs and metadata.</source>
        <translation>Archives et métadonnées mises en cache par le gestionnaire de paquets Yarn.</translation>
    </message>
    <message>
        <source>PNPM Cache Store</source>
        <translation>Magasin du cache PNPM</translation>
    </message>
    <message>
        <source>PNPM global package content addressable store.</source>
        <translation>Magasin global de paquets PNPM adressé par contenu.</translation>
    </message>
    <message>
        <source>Python Pip Wheel Cache</source>
        <translation>Cache des wheels Python Pip</translation>
    </message>
    <message>
        <source>Cached Python wheels and PyPI HTTP download cache.</source>
        <translation>Wheels Python en cache et cache des téléchargements HTTP de PyPI.</translation>
    </message>
    <message>
        <source>Poetry &amp; UV Cache</source>
        <translation>Cache de Poetry et UV</translation>
    </message>
    <message>
        <source>Poetry virtual environment artifact cache and UV fast-pip package cache.</source>
        <translation>Cache des artefacts d’environnements virtuels Poetry et cache de paquets UV.</translation>
    </message>
    <message>
        <source>Gradle Build &amp; Dependency Cache</source>
        <translation>Cache de build et de dépendances Gradle</translation>
    </message>
    <message>
        <source>Downloaded Gradle JARs, transformed classes, and daemon build logs.</source>
        <translation>JAR Gradle téléchargés, classes transformées et journaux de build du démon.</translation>
    </message>
    <message>
        <source>Maven Local Build Cache</source>
        <translation>Cache de build local Maven</translation>
    </message>
    <message>
        <source>Maven local repository: downloaded dependencies, and the builds of your own projects that mvn install put there. Dependencies download again on the next build; your own builds must be built again.</source>
        <translation>Dépôt local Maven : dépendances téléchargées et builds de vos propres projets placés là par mvn install. Les dépendances sont téléchargées au prochain build ; vos propres builds doivent être refaits.</translation>
    </message>
    <message>
        <source>Rust Cargo Registry Cache</source>
        <translation>Cache du registre Rust Cargo</translation>
    </message>
    <message>
        <source>Rust cargo downloaded crate source archives and git index databases.</source>
        <translation>Archives sources des crates téléchargées par cargo et bases d’index git.</translation>
    </message>
    <message>
        <source>Go Build Cache</source>
        <translation>Cache de build Go</translation>
    </message>
    <message>
        <source>Compiled Go object files, packages, and module download archives.</source>
        <translation>Fichiers objets Go compilés, paquets et archives de modules téléchargées.</translation>
    </message>
    <message>
        <source>VS Code Caches</source>
        <translation>Caches de VS Code</translation>
    </message>
    <message>
        <source>VS Code web cache, compiled code of past versions, and downloaded extension packages.</source>
        <translation>Cache web de VS Code, code compilé des anciennes versions et paquets d’extensions téléchargés.</translation>
    </message>
    <message>
        <source>JetBrains System Caches</source>
        <translation>Caches système JetBrains</translation>
    </message>
    <message>
        <source>Indexes, logs and temporary files of each IntelliJ, PyCharm and other JetBrains IDE version. Projects are indexed again when next opened.</source>
        <translation>Index, journaux et fichiers temporaires de chaque version d’IntelliJ, PyCharm et des autres IDE JetBrains. Les projets sont réindexés à leur prochaine ouverture.</translation>
    </message>
    <message>
        <source>File system caches of each IntelliJ, PyCharm and other JetBrains IDE version. They hold the file contents of the IDE&apos;s Local History too, which is lost with them.</source>
        <translation>Caches du système de fichiers de chaque version d’IntelliJ, PyCharm et des autres IDE JetBrains. Ils contiennent aussi le contenu des fichiers de l’historique local de l’IDE, perdu avec eux.</translation>
    </message>
    <message>
        <source>NuGet Global Packages</source>
        <translation>Paquets globaux NuGet</translation>
    </message>
    <message>
        <source>Extracted NuGet packages used by .NET builds. Restored again by the next dotnet restore.</source>
        <translation>Paquets NuGet extraits utilisés par les builds .NET. Restaurés au prochain dotnet restore.</translation>
    </message>
    <message>
        <source>NuGet HTTP Cache</source>
        <translation>Cache HTTP NuGet</translation>
    </message>
    <message>
        <source>Downloaded NuGet package files and feed responses.</source>
        <translation>Fichiers de paquets NuGet et réponses de flux téléchargés.</translation>
    </message>
    <message>
        <source>Bun Install Cache</source>
        <translation>Cache d’installation Bun</translation>
    </message>
    <message>
        <source>Packages downloaded by bun install. Bun hard-links them into projects, so the size shown counts files that projects may share; deleting the cache frees only what no project links to.</source>
        <translation>Paquets téléchargés par bun install. Bun les lie en dur dans les projets : la taille affichée compte des fichiers que les projets peuvent partager ; supprimer le cache ne libère que ce qu’aucun projet ne lie.</translation>
    </message>
    <message>
        <source>Deno Module Cache</source>
        <translation>Cache des modules Deno</translation>
    </message>
    <message>
        <source>Remote modules, npm packages and compiled code cached by Deno.</source>
        <translation>Modules distants, paquets npm et code compilé mis en cache par Deno.</translation>
    </message>
    <message>
        <source>Test Automation Browsers</source>
        <translation>Navigateurs d’automatisation de tests</translation>
    </message>
    <message>
        <source>Browser builds downloaded by Playwright and Puppeteer. Downloaded again on the next install.</source>
        <translation>Builds de navigateurs téléchargés par Playwright et Puppeteer. Téléchargés à nouveau à la prochaine installation.</translation>
    </message>
    <message>
        <source>Cypress Binary Cache</source>
        <translation>Cache des binaires Cypress</translation>
    </message>
    <message>
        <source>Cypress test runner binaries for every installed version.</source>
        <translation>Binaires du lanceur de tests Cypress pour chaque version installée.</translation>
    </message>
    <message>
        <source>Electron Download Cache</source>
        <translation>Cache des téléchargements Electron</translation>
    </message>
    <message>
        <source>Electron release archives downloaded for builds and installs.</source>
        <translation>Archives de versions d’Electron téléchargées pour les builds et installations.</translation>
    </message>
    <message>
        <source>node-gyp Headers Cache</source>
        <translation>Cache des en-têtes node-gyp</translation>
    </message>
    <message>
        <source>Node.js headers downloaded to build native addons.</source>
        <translation>En-têtes Node.js téléchargés pour compiler des modules natifs.</translation>
    </message>
    <message>
        <source>ccache Compiler Cache</source>
        <translation>Cache du compilateur ccache</translation>
    </message>
    <message>
        <source>Cached C and C++ compiler outputs. Builds run slower until it fills again.</source>
        <translation>Sorties de compilateur C et C++ en cache. Les builds sont plus lents jusqu’à ce qu’il se remplisse.</translation>
    </message>
    <message>
        <source>Composer Cache</source>
        <translation>Cache de Composer</translation>
    </message>
    <message>
        <source>PHP packages and metadata downloaded by Composer.</source>
        <translation>Paquets PHP et métadonnées téléchargés par Composer.</translation>
    </message>
    <message>
        <source>Thumbnail Cache</source>
        <translation>Cache des miniatures</translation>
    </message>
    <message>
        <source>Cached previews of images and documents made by file managers. Made again when needed.</source>
        <translation>Aperçus d’images et de documents créés par les gestionnaires de fichiers. Recréés si besoin.</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <translation>Cache des polices</translation>
    </message>
    <message>
        <source>Lists of the fonts in your font folders that fontconfig keeps so programs start faster. Made again when a program next looks for fonts.</source>
        <translation>Listes des polices de vos dossiers de polices que fontconfig garde pour accélérer le démarrage des programmes. Recréées quand un programme cherche des polices.</translation>
    </message>
    <message>
        <source>Colour Conversion Cache</source>
        <translation>Cache de conversion des couleurs</translation>
    </message>
    <message>
        <source>The fastest pixel format conversions babl measured for GIMP and GEGL. Measured again when needed.</source>
        <translation>Les conversions de format de pixel les plus rapides mesurées par babl pour GIMP et GEGL. Mesurées à nouveau si besoin.</translation>
    </message>
    <message>
        <source>dconf Change Flag</source>
        <translation>Indicateur de modification dconf</translation>
    </message>
    <message>
        <source>The file dconf marks when settings change, kept in the cache folder when there is no runtime folder. Your settings are kept elsewhere and stay.</source>
        <translation>Le fichier que dconf marque quand les paramètres changent, gardé dans le dossier cache faute de dossier d’exécution. Vos paramètres sont stockés ailleurs et restent.</translation>
    </message>
    <message>
        <source>Files and folders you moved to the Trash, waiting to be permanently deleted.</source>
        <translation>Fichiers et dossiers placés dans la Corbeille, en attente de suppression définitive.</translation>
    </message>
    <message>
        <source>APT Package Downloads</source>
        <translation>Téléchargements de paquets APT</translation>
    </message>
    <message>
        <source>Package files downloaded by apt for installs and upgrades already done.</source>
        <translation>Fichiers de paquets téléchargés par apt pour des installations et mises à niveau déjà faites.</translation>
    </message>
    <message>
        <source>systemd Core Dumps</source>
        <translation>Vidages mémoire systemd</translation>
    </message>
    <message>
        <source>Memory images of crashed programs kept by systemd-coredump for debugging.</source>
        <translation>Images mémoire de programmes plantés, gardées par systemd-coredump pour le débogage.</translation>
    </message>
    <message>
        <source>NVIDIA OpenGL &amp; Vulkan Cache</source>
        <translation>Cache OpenGL et Vulkan NVIDIA</translation>
    </message>
    <message>
        <source>Compiled OpenGL, Vulkan, and CUDA compute shader cache.</source>
        <translation>Cache de shaders compilés OpenGL, Vulkan et calcul CUDA.</translation>
    </message>
    <message>
        <source>Mesa Shader Cache</source>
        <translation>Cache de shaders Mesa</translation>
    </message>
    <message>
        <source>Compiled OpenGL and Vulkan shaders of the Mesa drivers (AMD, Intel and others). Games recompile them on their next start.</source>
        <translation>Shaders OpenGL et Vulkan compilés des pilotes Mesa (AMD, Intel et autres). Les jeux les recompilent au prochain démarrage.</translation>
    </message>
    <message>
        <source>Steam Shader Pre-Caching</source>
        <translation>Pré-cache des shaders Steam</translation>
    </message>
    <message>
        <source>Shaders Steam compiled or downloaded for each game. Games recompile them on their next start.</source>
        <translation>Shaders compilés ou téléchargés par Steam pour chaque jeu. Les jeux les recompilent au prochain démarrage.</translation>
    </message>
    <message>
        <source>Opera Browser Cache</source>
        <translation>Cache du navigateur Opera</translation>
    </message>
    <message>
        <source>Opera web browser cache and asset storage.</source>
        <translation>Cache et stockage des ressources du navigateur Opera.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Google Chrome profile. Chrome fills them again as pages are visited.</source>
        <translation>Caches web, de scripts et de shaders GPU de chaque profil Google Chrome. Chrome les remplit à nouveau au fil des pages visitées.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Google Chrome profiles. Rebuilt or downloaded again as Chrome needs them.</source>
        <translation>Caches de shaders GPU et mises à jour de composants partagés par tous les profils Google Chrome. Recréés ou téléchargés quand Chrome en a besoin.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Microsoft Edge profile. Edge fills them again as pages are visited.</source>
        <translation>Caches web, de scripts et de shaders GPU de chaque profil Microsoft Edge. Edge les remplit à nouveau au fil des pages visitées.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Microsoft Edge profiles. Rebuilt or downloaded again as Edge needs them.</source>
        <translation>Caches de shaders GPU et mises à jour de composants partagés par tous les profils Microsoft Edge. Recréés ou téléchargés quand Edge en a besoin.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Brave profile. Brave fills them again as pages are visited.</source>
        <translation>Caches web, de scripts et de shaders GPU de chaque profil Brave. Brave les remplit à nouveau au fil des pages visitées.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Brave profiles. Rebuilt or downloaded again as Brave needs them.</source>
        <translation>Caches de shaders GPU et mises à jour de composants partagés par tous les profils Brave. Recréés ou téléchargés quand Brave en a besoin.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Vivaldi profile. Vivaldi fills them again as pages are visited.</source>
        <translation>Caches web, de scripts et de shaders GPU de chaque profil Vivaldi. Vivaldi les remplit à nouveau au fil des pages visitées.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Vivaldi profiles. Rebuilt or downloaded again as Vivaldi needs them.</source>
        <translation>Caches de shaders GPU et mises à jour de composants partagés par tous les profils Vivaldi. Recréés ou téléchargés quand Vivaldi en a besoin.</translation>
    </message>
    <message>
        <source>VS Code Workspace Storage &amp; Cache</source>
        <translation>Stockage et cache des espaces de travail VS Code</translation>
    </message>
    <message>
        <source>What VS Code and its extensions keep for each folder or workspace opened: open editors, layout, extension data and chat sessions. Every workspace starts afresh without it.</source>
        <translation>Ce que VS Code et ses extensions gardent pour chaque dossier ou espace de travail ouvert : éditeurs ouverts, disposition, données d’extensions et sessions de chat. Sans cela, chaque espace de travail repart de zéro.</translation>
    </message>
    <message>
        <source>VS Code web cache, compiled code of past versions, and extension caches. Made again as VS Code needs them.</source>
        <translation>Cache web de VS Code, code compilé des anciennes versions et caches d’extensions. Recréés quand VS Code en a besoin.</translation>
    </message>
    <message>
        <source>Indexes, logs and temporary files of each IntelliJ, PyCharm and Android Studio version. Projects are indexed again when next opened.</source>
        <translation>Index, journaux et fichiers temporaires de chaque version d’IntelliJ, PyCharm et Android Studio. Les projets sont réindexés à leur prochaine ouverture.</translation>
    </message>
    <message>
        <source>File system caches of each IntelliJ, PyCharm and Android Studio version. They hold the file contents of the IDE&apos;s Local History too, which is lost with them.</source>
        <translation>Caches du système de fichiers de chaque version d’IntelliJ, PyCharm et Android Studio. Ils contiennent aussi le contenu des fichiers de l’historique local de l’IDE, perdu avec eux.</translation>
    </message>
    <message>
        <source>NuGet HTTP &amp; Plugin Cache</source>
        <translation>Cache HTTP et des plugins NuGet</translation>
    </message>
    <message>
        <source>Downloaded NuGet package files and plugin query results. Downloaded again when a restore needs them.</source>
        <translation>Fichiers de paquets NuGet et résultats de requêtes des plugins téléchargés. Téléchargés à nouveau quand une restauration en a besoin.</translation>
    </message>
    <message>
        <source>Every NuGet package restored on this machine, unpacked. Each .NET project downloads its packages again on its next restore.</source>
        <translation>Tous les paquets NuGet restaurés sur cette machine, décompressés. Chaque projet .NET retélécharge ses paquets à sa prochaine restauration.</translation>
    </message>
    <message>
        <source>Packages downloaded by bun install. Downloaded again when bun install next runs.</source>
        <translation>Paquets téléchargés par bun install. Téléchargés à nouveau au prochain bun install.</translation>
    </message>
    <message>
        <source>Remote modules, npm packages and compiled code cached by Deno. Downloaded and compiled again on the next run.</source>
        <translation>Modules distants, paquets npm et code compilé mis en cache par Deno. Téléchargés et compilés à nouveau à la prochaine exécution.</translation>
    </message>
    <message>
        <source>Composer Package Cache</source>
        <translation>Cache des paquets Composer</translation>
    </message>
    <message>
        <source>PHP package archives and repository metadata cached by Composer. Downloaded again on the next install.</source>
        <translation>Archives de paquets PHP et métadonnées de dépôts mises en cache par Composer. Téléchargées à nouveau à la prochaine installation.</translation>
    </message>
    <message>
        <source>Node.js headers and libraries downloaded to build native addons. Downloaded again at the next native build.</source>
        <translation>En-têtes et bibliothèques Node.js téléchargés pour compiler des modules natifs. Téléchargés à nouveau au prochain build natif.</translation>
    </message>
    <message>
        <source>Electron release archives downloaded by npm installs. Downloaded again when needed.</source>
        <translation>Archives de versions d’Electron téléchargées par npm install. Téléchargées à nouveau si besoin.</translation>
    </message>
    <message>
        <source>Playwright Test Browsers</source>
        <translation>Navigateurs de test Playwright</translation>
    </message>
    <message>
        <source>Browser builds downloaded by playwright install. Tests cannot start until they are installed again.</source>
        <translation>Builds de navigateurs téléchargés par playwright install. Les tests ne peuvent démarrer qu’après leur réinstallation.</translation>
    </message>
    <message>
        <source>Puppeteer Test Browsers</source>
        <translation>Navigateurs de test Puppeteer</translation>
    </message>
    <message>
        <source>Chrome and Firefox builds downloaded for Puppeteer. Scripts cannot start them until they are installed again.</source>
        <translation>Builds de Chrome et Firefox téléchargés pour Puppeteer. Les scripts ne peuvent les lancer qu’après leur réinstallation.</translation>
    </message>
    <message>
        <source>Cypress app versions downloaded for test projects. Each project needs cypress install before its next run.</source>
        <translation>Versions de l’application Cypress téléchargées pour les projets de test. Chaque projet doit lancer cypress install avant sa prochaine exécution.</translation>
    </message>
    <message>
        <source>Gradle Wrapper Distributions</source>
        <translation>Distributions du wrapper Gradle</translation>
    </message>
    <message>
        <source>Whole Gradle versions downloaded by gradlew. Each project downloads its version again on its next build.</source>
        <translation>Versions complètes de Gradle téléchargées par gradlew. Chaque projet retélécharge sa version à son prochain build.</translation>
    </message>
    <message>
        <source>NVIDIA DirectX Shader Cache</source>
        <translation>Cache de shaders DirectX NVIDIA</translation>
    </message>
    <message>
        <source>Compiled DirectX shader cache for NVIDIA GeForce GPUs. Automatically re-compiled by games as needed.</source>
        <translation>Cache de shaders DirectX compilés pour les GPU NVIDIA GeForce. Recompilés automatiquement par les jeux si besoin.</translation>
    </message>
    <message>
        <source>AMD Radeon Shader Cache</source>
        <translation>Cache de shaders AMD Radeon</translation>
    </message>
    <message>
        <source>Compiled DirectX, OpenGL, and Vulkan shader pipeline caches for AMD Radeon graphics.</source>
        <translation>Caches de pipelines de shaders DirectX, OpenGL et Vulkan compilés pour les cartes AMD Radeon.</translation>
    </message>
    <message>
        <source>DirectX D3D Shader Cache</source>
        <translation>Cache de shaders DirectX D3D</translation>
    </message>
    <message>
        <source>Universal Windows DirectX 11/12 graphics pipeline compiled shader cache.</source>
        <translation>Cache de shaders compilés du pipeline graphique DirectX 11/12 de Windows.</translation>
    </message>
    <message>
        <source>Intel Arc &amp; HD Graphics Shader Cache</source>
        <translation>Cache de shaders Intel Arc et HD Graphics</translation>
    </message>
    <message>
        <source>Compiled shader cache for Intel Arc and Iris Xe graphics processors.</source>
        <translation>Cache de shaders compilés pour les processeurs graphiques Intel Arc et Iris Xe.</translation>
    </message>
    <message>
        <source>User Temporary Files</source>
        <translation>Fichiers temporaires de l’utilisateur</translation>
    </message>
    <message>
        <source>Temporary files created by running applications. Safe to remove.</source>
        <translation>Fichiers temporaires créés par les applications en cours d’exécution. Suppression sans risque.</translation>
    </message>
    <message>
        <source>Windows System Temp</source>
        <translation>Fichiers temporaires du système Windows</translation>
    </message>
    <message>
        <source>System-level temporary files created by Windows OS services.</source>
        <translation>Fichiers temporaires système créés par les services de Windows.</translation>
    </message>
    <message>
        <source>Windows Crash Dumps &amp; WER</source>
        <translation>Vidages mémoire et rapports d’erreurs Windows</translation>
    </message>
    <message>
        <source>Memory dump files (.dmp) and error reporting diagnostics generated during app crashes.</source>
        <translation>Fichiers de vidage mémoire (.dmp) et diagnostics du rapport d’erreurs créés lors des plantages d’applications.</translation>
    </message>
    <message>
        <source>Windows Update Download Cache</source>
        <translation>Cache des téléchargements Windows Update</translation>
    </message>
    <message>
        <source>Downloaded installation packages for Windows Updates already installed.</source>
        <translation>Paquets d’installation téléchargés pour des mises à jour Windows déjà installées.</translation>
    </message>
    <message>
        <source>Windows Prefetch Cache</source>
        <translation>Cache Prefetch de Windows</translation>
    </message>
    <message>
        <source>Prefetch data used to speed up application launch times. Cleaning can free space but apps may launch slightly slower initially.</source>
        <translation>Données Prefetch utilisées pour accélérer le lancement des applications. Le nettoyage libère de l’espace, mais les applications peuvent d’abord se lancer un peu plus lentement.</translation>
    </message>
    <message>
        <source>Windows System Logs &amp; Setup Diagnostics</source>
        <translation>Journaux système et diagnostics d’installation Windows</translation>
    </message>
    <message>
        <source>Diagnostic logs and installation history reports.</source>
        <translation>Journaux de diagnostic et rapports d’historique d’installation.</translation>
    </message>
    <message>
        <source>Windows Thumbnail &amp; Icon Cache</source>
        <translation>Cache des miniatures et icônes Windows</translation>
    </message>
    <message>
        <source>Cached image and document thumbnail database files (thumbcache_*.db).</source>
        <translation>Fichiers de base de données des miniatures d’images et de documents (thumbcache_*.db).</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Deleted files stored in the Windows Recycle Bin waiting to be permanently purged.</source>
        <translation>Fichiers supprimés stockés dans la Corbeille de Windows, en attente de suppression définitive.</translation>
    </message>
    <message>
        <source>Scanning Cleaning Rules...</source>
        <translation>Analyse des règles de nettoyage...</translation>
    </message>
    <message>
        <source>Scanning Developer &amp; Build Caches...</source>
        <translation>Analyse des caches de développement et de build...</translation>
    </message>
    <message>
        <source>Scanning System Junk &amp; Prefetch...</source>
        <translation>Analyse des fichiers inutiles du système et de Prefetch...</translation>
    </message>
    <message>
        <source>Scanning Web Browser Caches...</source>
        <translation>Analyse des caches des navigateurs web...</translation>
    </message>
    <message>
        <source>Scanning Application Leftovers...</source>
        <translation>Analyse des restes d’applications...</translation>
    </message>
    <message>
        <source>Scanning GPU Shader Caches...</source>
        <translation>Analyse des caches de shaders GPU...</translation>
    </message>
    <message>
        <source>Scanning Suspicious Temp Executables...</source>
        <translation>Analyse des exécutables temporaires suspects...</translation>
    </message>
    <message>
        <source>Microsoft Teams Cache</source>
        <translation>Cache de Microsoft Teams</translation>
    </message>
    <message>
        <source>Microsoft Teams call logs, avatar cache, and temporary data.</source>
        <translation>Journaux d’appels, cache des avatars et données temporaires de Microsoft Teams.</translation>
    </message>
    <message>
        <source>Zoom Meeting Logs &amp; Temp</source>
        <translation>Journaux et fichiers temporaires Zoom</translation>
    </message>
    <message>
        <source>Zoom video conferencing log files.</source>
        <translation>Fichiers journaux de la visioconférence Zoom.</translation>
    </message>
    <message>
        <source>Temp Binary/Script: %1</source>
        <translation>Binaire/script temporaire : %1</translation>
    </message>
    <message>
        <source>Standalone executable or script file (%1) dropped in Temporary directory. Usually leftover installer binaries or unwanted dropped scripts.</source>
        <translation>Fichier exécutable ou script isolé (%1) déposé dans le dossier temporaire. Souvent un reste d’installateur ou un script indésirable.</translation>
    </message>
    <message>
        <source>Temp Dropped Executable Folder: %1</source>
        <translation>Dossier temporaire d’exécutables : %1</translation>
    </message>
    <message>
        <source>Temporary folder containing executable binaries (%1+ files). Safe to purge.</source>
        <translation>Dossier temporaire contenant des binaires exécutables (%1+ fichiers). Suppression sans risque.</translation>
    </message>
    <message>
        <source>Orphaned AppData: %1</source>
        <translation>AppData orphelin : %1</translation>
    </message>
    <message>
        <source>Orphaned AppData directory from uninstalled application &apos;%1&apos;. No matching installed app found in Windows Registry. It holds only caches, logs and temporary files, none changed for %2 days, and no installed program names it.</source>
        <translation>Dossier AppData orphelin de l’application désinstallée « %1 ». Aucune application installée correspondante dans le Registre Windows. Il ne contient que des caches, journaux et fichiers temporaires, aucun modifié depuis %2 jours, et aucun programme installé ne le cite.</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Sûr</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recommandé</translation>
    </message>
    <message>
        <source>Caution</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Developer Caches</source>
        <translation>Caches de développement</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>Fichiers inutiles du système</translation>
    </message>
    <message>
        <source>Browser Caches</source>
        <translation>Caches des navigateurs</translation>
    </message>
    <message>
        <source>App Leftovers &amp; Logs</source>
        <translation>Restes d’applications et journaux</translation>
    </message>
    <message>
        <source>Suspicious Temp Executables</source>
        <translation>Exécutables temporaires suspects</translation>
    </message>
    <message>
        <source>Custom Targets</source>
        <translation>Cibles personnalisées</translation>
    </message>
    <message>
        <source>Initializing system detectors...</source>
        <translation>Initialisation des détecteurs du système...</translation>
    </message>
    <message>
        <source>Scan completed!</source>
        <translation>Analyse terminée !</translation>
    </message>
    <message>
        <source>Failed to clean &apos;%1&apos;: %2</source>
        <translation>Échec du nettoyage de « %1 » : %2</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 élément</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>Kept %1: %2</source>
        <translation>Conservé : %1 (%2)</translation>
    </message>
    <message>
        <source>Kept in use: %1</source>
        <translation>Conservé, en cours d’utilisation : %1</translation>
    </message>
    <message>
        <source>Kept %1 in use: %2</source>
        <translation>Conservé, en cours d’utilisation : %1 de %2</translation>
    </message>
    <message>
        <source>Kept %1 %2: %3</source>
        <translation>Conservé : %1 %2 (%3)</translation>
    </message>
    <message>
        <source>Locked file in use: %1</source>
        <translation>Fichier verrouillé en cours d’utilisation : %1</translation>
    </message>
    <message>
        <source>%1 is too large for the Recycle Bin; left in place.</source>
        <translation>%1 est trop volumineux pour la Corbeille ; laissé en place.</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin; left it in place: %2.</source>
        <translation>Impossible de déplacer %1 dans la Corbeille ; laissé en place : %2.</translation>
    </message>
    <message>
        <source>Could not move %1 of %2 to the Recycle Bin; left it in place: %3.</source>
        <translation>Impossible de déplacer %1 de %2 dans la Corbeille ; laissé en place : %3.</translation>
    </message>
    <message>
        <source>Could not move %1 of %2 to the Recycle Bin; left them in place: %3.</source>
        <translation>Impossible de déplacer %1 de %2 dans la Corbeille ; laissés en place : %3.</translation>
    </message>
    <message>
        <source>%1 of %2 is too large for the Recycle Bin; left in place.</source>
        <translation>%1 de %2 est trop volumineux pour la Corbeille ; laissé en place.</translation>
    </message>
    <message>
        <source>%1 of %2 are too large for the Recycle Bin; left in place.</source>
        <translation>%1 de %2 sont trop volumineux pour la Corbeille ; laissés en place.</translation>
    </message>
    <message>
        <source>Rule &apos;%1&apos; %2; left out.</source>
        <translation>Règle « %1 » %2 ; ignorée.</translation>
    </message>
    <message>
        <source>Kept %1 item %2</source>
        <translation>%1 élément conservé (%2)</translation>
    </message>
    <message>
        <source>Kept %1 items %2</source>
        <translation>%1 éléments conservés (%2)</translation>
    </message>
    <message>
        <source>TEMP points at %1, which is not a temporary folder; skipped</source>
        <translation>TEMP pointe vers %1, qui n’est pas un dossier temporaire ; ignoré</translation>
    </message>
    <message>
        <source>%1 points at %2, which is not an application-data folder; its leftovers are not searched</source>
        <translation>%1 pointe vers %2, qui n’est pas un dossier de données d’application ; ses restes ne sont pas recherchés</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Drive C</source>
        <translation>Lecteur C</translation>
    </message>
    <message>
        <source>%1: when it last changed is unknown; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>%1 : dernière modification inconnue ; recréé au prochain build, ce qui prend du temps. Dossier %3 de %4 : il peut contenir ce qu’aucun fichier de verrouillage ne cite (un paquet installé à la main), qui serait perdu.</translation>
    </message>
    <message>
        <source>%1: not touched for %2 days. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>%1 : inchangé depuis %2 jours. Dossier %3 de %4 : il peut contenir ce qu’aucun fichier de verrouillage ne cite (un paquet installé à la main), qui serait perdu.</translation>
    </message>
    <message>
        <source>in use: changed today; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>en cours d’utilisation : modifié aujourd’hui ; recréé au prochain build, ce qui prend du temps. Dossier %3 de %4 : il peut contenir ce qu’aucun fichier de verrouillage ne cite (un paquet installé à la main), qui serait perdu.</translation>
    </message>
    <message>
        <source>in use: changed 1 day ago; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>en cours d’utilisation : modifié il y a 1 jour ; recréé au prochain build, ce qui prend du temps. Dossier %3 de %4 : il peut contenir ce qu’aucun fichier de verrouillage ne cite (un paquet installé à la main), qui serait perdu.</translation>
    </message>
    <message>
        <source>in use: changed %2 days ago; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>en cours d’utilisation : modifié il y a %2 jours ; recréé au prochain build, ce qui prend du temps. Dossier %3 de %4 : il peut contenir ce qu’aucun fichier de verrouillage ne cite (un paquet installé à la main), qui serait perdu.</translation>
    </message>
    <message>
        <source>%1: when it last changed is unknown; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>%1 : dernière modification inconnue ; recréé au prochain build, ce qui prend du temps. Sortie de build %3 de %4, recréée par ses outils.</translation>
    </message>
    <message>
        <source>%1: not touched for %2 days. %3 build output of %4, made again by its tools.</source>
        <translation>%1 : inchangé depuis %2 jours. Sortie de build %3 de %4, recréée par ses outils.</translation>
    </message>
    <message>
        <source>in use: changed today; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>en cours d’utilisation : modifié aujourd’hui ; recréé au prochain build, ce qui prend du temps. Sortie de build %3 de %4, recréée par ses outils.</translation>
    </message>
    <message>
        <source>in use: changed 1 day ago; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>en cours d’utilisation : modifié il y a 1 jour ; recréé au prochain build, ce qui prend du temps. Sortie de build %3 de %4, recréée par ses outils.</translation>
    </message>
    <message>
        <source>in use: changed %2 days ago; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>en cours d’utilisation : modifié il y a %2 jours ; recréé au prochain build, ce qui prend du temps. Sortie de build %3 de %4, recréée par ses outils.</translation>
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
        <translation> ADMINISTRATEUR </translation>
    </message>
    <message>
        <source> USER MODE </source>
        <translation> MODE UTILISATEUR </translation>
    </message>
    <message>
        <source>by @tovelbranck ↗</source>
        <translation>par @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Master System &amp; Developer Build Cache Reclaimer</source>
        <translation>Nettoyeur système et caches de build</translation>
    </message>
    <message>
        <source>🔍 Scan System</source>
        <translation>🔍 Analyser le système</translation>
    </message>
    <message>
        <source>🧪 Dry Run</source>
        <translation>🧪 Simulation</translation>
    </message>
    <message>
        <source>🧹 Clean Selected</source>
        <translation>🧹 Nettoyer la sélection</translation>
    </message>
    <message>
        <source>%1: %2 free of %3 (%4% used)</source>
        <translation>%1 : %2 libres sur %3 (%4% utilisés)</translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message>
        <source>B</source>
        <translation>o</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>To</translation>
    </message>
</context>
<context>
    <name>SorvantaApp</name>
    <message>
        <source>🔍 Scan System</source>
        <translation>🔍 Analyser le système</translation>
    </message>
    <message>
        <source>%1 currently used (%2%)</source>
        <translation>%1 utilisés actuellement (%2%)</translation>
    </message>
    <message>
        <source>Sorvanta Studio v2.0 - Performance &amp; Gaming Suite</source>
        <translation>Sorvanta Studio v2.0 - Suite performances et jeux</translation>
    </message>
    <message>
        <source>Total Scanned Junk</source>
        <translation>Total des fichiers inutiles</translation>
    </message>
    <message numerus="yes">
        <source>%Ln total targets found</source>
        <comment>%Ln total target found</comment>
        <translation>
            <numerusform>%Ln cible trouvée au total</numerusform>
            <numerusform>%Ln cibles trouvées au total</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected for Cleanup</source>
        <translation>Sélection à nettoyer</translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets selected</source>
        <comment>%Ln target selected</comment>
        <translation>
            <numerusform>%Ln cible sélectionnée</numerusform>
            <numerusform>%Ln cibles sélectionnées</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: Free Space</source>
        <translation>%1 : espace libre</translation>
    </message>
    <message>
        <source>🧹 Junk &amp; Cache Cleaner</source>
        <translation>🧹 Fichiers inutiles et cache</translation>
    </message>
    <message>
        <source>🚀 Game &amp; RAM Booster</source>
        <translation>🚀 Boost de jeu et de RAM</translation>
    </message>
    <message>
        <source>⏳ Scanning...</source>
        <translation>⏳ Analyse en cours...</translation>
    </message>
    <message numerus="yes">
        <source>%Ln total targets found in %1s</source>
        <comment>%Ln total target found in %1s</comment>
        <translation>
            <numerusform>%Ln cible trouvée au total en %1 s</numerusform>
            <numerusform>%Ln cibles trouvées au total en %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets selected for purge</source>
        <comment>%Ln target selected for purge</comment>
        <translation>
            <numerusform>%Ln cible sélectionnée pour suppression</numerusform>
            <numerusform>%Ln cibles sélectionnées pour suppression</numerusform>
        </translation>
    </message>
    <message>
        <source>No Targets Selected</source>
        <translation>Aucune cible sélectionnée</translation>
    </message>
    <message>
        <source>Please check at least one item or category to clean.</source>
        <translation>Cochez au moins un élément ou une catégorie à nettoyer.</translation>
    </message>
    <message>
        <source>🧪 Dry-Run Simulation</source>
        <translation>🧪 Simulation</translation>
    </message>
    <message>
        <source>🧹 System Cache Cleanup</source>
        <translation>🧹 Nettoyage du cache système</translation>
    </message>
</context>
<context>
    <name>SpaceMap</name>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Archives and disk images</source>
        <translation>Archives et images disque</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Safe junk: %1</source>
        <translation>Fichiers inutiles sûrs : %1</translation>
    </message>
    <message>
        <source>Recommended: %1</source>
        <translation>Recommandé : %1</translation>
    </message>
    <message>
        <source>Caution: %1</source>
        <translation>Attention : %1</translation>
    </message>
    <message>
        <source>%1, %2% of the folder above</source>
        <translation>%1, %2% du dossier parent</translation>
    </message>
    <message>
        <source>Last changed %1</source>
        <translation>Dernière modification : %1</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message numerus="yes">
        <source>Clean interrupted: reclaimed %1 of disk space; %2 of %n targets were handled, the rest left untouched.</source>
        <comment>Clean interrupted: reclaimed %1 of disk space; %2 of %n target was handled, the rest left untouched.</comment>
        <translation>
            <numerusform>Nettoyage interrompu : %1 d’espace disque récupérés ; %2 sur %n cible traitées, le reste intact.</numerusform>
            <numerusform>Nettoyage interrompu : %1 d’espace disque récupérés ; %2 sur %n cibles traitées, le reste intact.</numerusform>
        </translation>
    </message>
    <message>
        <source>✅ Clean Finished! Reclaimed %1 of disk space.</source>
        <translation>✅ Nettoyage terminé ! %1 d’espace disque récupérés.</translation>
    </message>
    <message>
        <source>Not everything was cleaned: %1, %2.</source>
        <translation>Tout n’a pas été nettoyé : %1, %2.</translation>
    </message>
    <message>
        <source>Master System &amp; Developer Cache Cleaner</source>
        <translation>Nettoyeur du système et des caches de développement</translation>
    </message>
    <message>
        <source>ADMINISTRATOR</source>
        <translation>ADMINISTRATEUR</translation>
    </message>
    <message>
        <source>USER MODE</source>
        <translation>MODE UTILISATEUR</translation>
    </message>
    <message>
        <source>Privilege Status: %1</source>
        <translation>Niveau de privilèges : %1</translation>
    </message>
    <message>
        <source>Scan Analysis Complete (%1s)</source>
        <translation>Analyse terminée (%1 s)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Targets Count</source>
        <translation>Nombre de cibles</translation>
    </message>
    <message>
        <source>Reclaimable Size</source>
        <translation>Taille récupérable</translation>
    </message>
    <message>
        <source>TOTAL RECLAIMABLE</source>
        <translation>TOTAL RÉCUPÉRABLE</translation>
    </message>
    <message>
        <source>Only files changed more than %1 ago are offered.</source>
        <translation>Seuls les fichiers modifiés il y a plus de %1 sont proposés.</translation>
    </message>
    <message>
        <source>Excluded: %1.</source>
        <translation>Exclus : %1.</translation>
    </message>
    <message>
        <source>Analyzing disk caches...</source>
        <translation>Analyse des caches disque...</translation>
    </message>
    <message>
        <source>No junk caches found. System is clean!</source>
        <translation>Aucun cache inutile trouvé. Le système est propre !</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean (Recommended and Caution ones to the Recycle Bin) %1 across %n targets?</source>
        <comment>Are you sure you want to clean (Recommended and Caution ones to the Recycle Bin) %1 across %n target?</comment>
        <translation>
            <numerusform>Voulez-vous vraiment nettoyer %1 sur %n cible (Recommandé et Attention vers la Corbeille) ?</numerusform>
            <numerusform>Voulez-vous vraiment nettoyer %1 sur %n cibles (Recommandé et Attention vers la Corbeille) ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to permanently delete %1 across %n targets?</source>
        <comment>Are you sure you want to permanently delete %1 across %n target?</comment>
        <translation>
            <numerusform>Voulez-vous vraiment supprimer définitivement %1 sur %n cible ?</numerusform>
            <numerusform>Voulez-vous vraiment supprimer définitivement %1 sur %n cibles ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleanup cancelled by user.</source>
        <translation>Nettoyage annulé par l’utilisateur.</translation>
    </message>
    <message>
        <source>DRY-RUN SIMULATION</source>
        <translation>SIMULATION</translation>
    </message>
    <message>
        <source>CLEANUP TO THE RECYCLE BIN</source>
        <translation>NETTOYAGE VERS LA CORBEILLE</translation>
    </message>
    <message>
        <source>PERMANENT CLEANUP</source>
        <translation>NETTOYAGE DÉFINITIF</translation>
    </message>
    <message>
        <source>Executing %1...</source>
        <translation>Exécution : %1...</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>Nettoyage...</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>Traitement : %1</translation>
    </message>
    <message>
        <source>Please enter Y or N</source>
        <translation>Veuillez répondre Y ou N</translation>
    </message>
    <message numerus="yes">
        <source>Includes %n Caution targets (review before answering):</source>
        <comment>Includes %n Caution target (review before answering):</comment>
        <translation>
            <numerusform>Inclut %n cible Attention (à vérifier avant de répondre) :</numerusform>
            <numerusform>Inclut %n cibles Attention (à vérifier avant de répondre) :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left %n Caution targets alone (%1); name caution in --safety to clean them.</source>
        <comment>Left %n Caution target alone (%1); name caution in --safety to clean it.</comment>
        <translation>
            <numerusform>%n cible Attention laissée de côté (%1) ; indiquez caution dans --safety pour la nettoyer.</numerusform>
            <numerusform>%n cibles Attention laissées de côté (%1) ; indiquez caution dans --safety pour les nettoyer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n targets (%1) to the Recycle Bin; they take their space until the bin is emptied.</source>
        <comment>Moved %n target (%1) to the Recycle Bin; it takes its space until the bin is emptied.</comment>
        <translation>
            <numerusform>%n cible (%1) déplacée dans la Corbeille ; elle occupe son espace jusqu’à ce que la Corbeille soit vidée.</numerusform>
            <numerusform>%n cibles (%1) déplacées dans la Corbeille ; elles occupent leur espace jusqu’à ce que la Corbeille soit vidée.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n targets skipped</source>
        <comment>%n target skipped</comment>
        <translation>
            <numerusform>%n cible ignorée</numerusform>
            <numerusform>%n cibles ignorées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <comment>%n error</comment>
        <translation>
            <numerusform>%n erreur</numerusform>
            <numerusform>%n erreurs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::ProjectFoldersButton</name>
    <message>
        <source>Add a folder of projects</source>
        <translation>Ajouter un dossier de projets</translation>
    </message>
    <message>
        <source>Project folders…</source>
        <translation>Dossiers de projets…</translation>
    </message>
    <message>
        <source>Adds a folder to look for projects&apos; build output in, for this session, and scans again</source>
        <translation>Ajoute, pour cette session, un dossier où chercher les sorties de build des projets, puis relance l’analyse</translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::SorvantaApp</name>
    <message>
        <source>Space Map</source>
        <translation>Carte de l’espace</translation>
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
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Pick a drive</source>
        <translation>Choisir un lecteur</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Lecteurs</translation>
    </message>
    <message>
        <source>Choose folder…</source>
        <translation>Choisir un dossier…</translation>
    </message>
    <message>
        <source>Walk status</source>
        <translation>État de la mesure</translation>
    </message>
    <message>
        <source>Where you are</source>
        <translation>Emplacement actuel</translation>
    </message>
    <message>
        <source>Show only this kind</source>
        <translation>Afficher uniquement ce type</translation>
    </message>
    <message>
        <source>Kinds</source>
        <translation>Types</translation>
    </message>
    <message>
        <source>Every kind</source>
        <translation>Tous les types</translation>
    </message>
    <message>
        <source>Not changed for a year</source>
        <translation>Inchangés depuis un an</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>Plus gros éléments</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié le</translation>
    </message>
    <message>
        <source>Show in Explorer</source>
        <translation>Afficher dans l’Explorateur</translation>
    </message>
    <message>
        <source>Clean…</source>
        <translation>Nettoyer…</translation>
    </message>
    <message>
        <source>Move to Recycle Bin…</source>
        <translation>Déplacer dans la Corbeille…</translation>
    </message>
    <message>
        <source>Legend and totals by kind</source>
        <translation>Légende et totaux par type</translation>
    </message>
    <message>
        <source>Measuring… %1 files, %2 — %3</source>
        <translation>Mesure en cours… %1 fichiers, %2 — %3</translation>
    </message>
    <message>
        <source>%1 — %2 free of %3</source>
        <translation>%1 — %2 libres sur %3</translation>
    </message>
    <message>
        <source>Measuring %1…</source>
        <translation>Mesure de %1…</translation>
    </message>
    <message>
        <source>%1 in %2 files and %3 folders (%4 on disk)</source>
        <translation>%1 dans %2 fichiers et %3 dossiers (%4 sur le disque)</translation>
    </message>
    <message numerus="yes">
        <source>Access denied: %n folders, e.g. %1</source>
        <translation>
            <numerusform>Accès refusé : %n dossier, p. ex. %1</numerusform>
            <numerusform>Accès refusé : %n dossiers, p. ex. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleaning %1…</source>
        <translation>Nettoyage de %1…</translation>
    </message>
    <message>
        <source>Cleaned: %1 freed</source>
        <translation>Nettoyé : %1 libérés</translation>
    </message>
    <message>
        <source>%1 stays: a protected folder (a drive, the profile, a known folder, the Windows or program folders) or what holds one never goes to the Recycle Bin from here.</source>
        <translation>%1 reste en place : un dossier protégé (un lecteur, le profil, un dossier connu, les dossiers Windows ou des programmes) ou ce qui en contient un ne va jamais dans la Corbeille depuis ici.</translation>
    </message>
    <message>
        <source>Move %1 (%2) to the Recycle Bin?</source>
        <translation>Déplacer %1 (%2) dans la Corbeille ?</translation>
    </message>
    <message>
        <source>Moved %1 to the Recycle Bin.</source>
        <translation>%1 a été déplacé dans la Corbeille.</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin; left it in place: %2</source>
        <translation>Impossible de déplacer %1 dans la Corbeille ; laissé en place : %2</translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::SpaceMapView</name>
    <message>
        <source>Space map</source>
        <translation>Carte de l’espace</translation>
    </message>
    <message>
        <source>Tiles sized by the space each item takes; the list beside it holds the same items</source>
        <translation>Tuiles proportionnelles à l’espace occupé par chaque élément ; la liste à côté contient les mêmes éléments</translation>
    </message>
    <message>
        <source>Pick a drive or a folder to see where its space went.</source>
        <translation>Choisissez un lecteur ou un dossier pour voir où est passé son espace.</translation>
    </message>
</context>
</TS>
