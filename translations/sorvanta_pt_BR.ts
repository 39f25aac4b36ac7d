<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AgeFilterBox</name>
    <message>
        <source>Any age</source>
        <translation>Qualquer idade</translation>
    </message>
    <message>
        <source>Older than 1 day</source>
        <translation>Mais de 1 dia</translation>
    </message>
    <message>
        <source>Older than 1 week</source>
        <translation>Mais de 1 semana</translation>
    </message>
    <message>
        <source>Older than 1 month</source>
        <translation>Mais de 1 mês</translation>
    </message>
    <message>
        <source>Age filter</source>
        <translation>Filtro de idade</translation>
    </message>
    <message>
        <source>Ages to offer</source>
        <translation>Idades oferecidas</translation>
    </message>
    <message>
        <source>Offer only files not changed within this time</source>
        <translation>Oferecer apenas arquivos não alterados nesse período</translation>
    </message>
</context>
<context>
    <name>BoostTab</name>
    <message>
        <source>⚡ RUN ONE-CLICK GAME BOOST</source>
        <translation>⚡ EXECUTAR GAME BOOST COM UM CLIQUE</translation>
    </message>
    <message>
        <source>Instantly trim background process RAM, flush GPU DirectX/NVIDIA/AMD shader caches, and reset network DNS for stutter-free gaming performance.</source>
        <translation>Libera a RAM de processos em segundo plano, limpa os caches de shader da GPU DirectX/NVIDIA/AMD e redefine o DNS para jogos sem travamentos.</translation>
    </message>
    <message>
        <source>🚀 GAME &amp; SYSTEM RAM BOOSTER</source>
        <translation>🚀 OTIMIZADOR DE RAM PARA JOGOS E SISTEMA</translation>
    </message>
    <message>
        <source>Optimization diagnostics log</source>
        <translation>Log de diagnóstico da otimização</translation>
    </message>
    <message>
        <source>System Optimizer Ready.</source>
        <translation>Otimizador do sistema pronto.</translation>
    </message>
    <message>
        <source>Click &apos;Run One-Click Game Boost&apos; to optimize RAM, GPU caches, and network latency.</source>
        <translation>Clique em &quot;Executar Game Boost com um clique&quot; para otimizar a RAM, os caches da GPU e a latência de rede.</translation>
    </message>
    <message>
        <source>📋 Optimization Diagnostics Log</source>
        <translation>📋 Log de diagnóstico da otimização</translation>
    </message>
    <message>
        <source>System RAM Memory: %1 Used (%2%)</source>
        <translation>Memória RAM do sistema: %1 em uso (%2%)</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>Available: %1</source>
        <translation>Disponível: %1</translation>
    </message>
    <message>
        <source>⏳ Optimizing Performance...</source>
        <translation>⏳ Otimizando o desempenho...</translation>
    </message>
    <message>
        <source>[BOOST] Starting Game Boost pipeline...</source>
        <translation>[BOOST] Iniciando o Game Boost...</translation>
    </message>
    <message>
        <source>[RAM] Trimmed memory across %1 active background processes.</source>
        <translation>[RAM] Memória reduzida em %1 processos ativos em segundo plano.</translation>
    </message>
    <message>
        <source>[RAM] Reclaimed %1 of physical RAM!</source>
        <translation>[RAM] %1 de RAM física recuperados!</translation>
    </message>
    <message>
        <source>[RAM] No measurable change in the physical RAM in use.</source>
        <translation>[RAM] Nenhuma mudança mensurável na RAM física em uso.</translation>
    </message>
    <message>
        <source>[GPU] Cleared %1 of compiled GPU Shader Caches.</source>
        <translation>[GPU] %1 de caches de sombreadores da GPU compilados limpos.</translation>
    </message>
    <message>
        <source>[NET] Flushed Windows DNS Resolver Cache successfully.</source>
        <translation>[NET] Cache do resolvedor DNS do Windows limpo com sucesso.</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>nenhum motivo foi informado</translation>
    </message>
    <message>
        <source>[NET] The DNS resolver cache was not flushed: %1.</source>
        <translation>[NET] O cache do resolvedor DNS não foi limpo: %1.</translation>
    </message>
    <message>
        <source>Last boost: the DNS flush failed (%1).</source>
        <translation>Último boost: falha ao limpar o DNS (%1).</translation>
    </message>
    <message>
        <source>=== BOOST COMPLETE ===</source>
        <translation>=== BOOST CONCLUÍDO ===</translation>
    </message>
    <message>
        <source>Total Space &amp; Memory Reclaimed: %1</source>
        <translation>Espaço e memória recuperados no total: %1</translation>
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
            <numerusform>%Ln alvo</numerusform>
            <numerusform>%Ln alvos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <comment>%Ln item</comment>
        <translation>
            <numerusform>%Ln item</numerusform>
            <numerusform>%Ln itens</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanerTab</name>
    <message>
        <source>🔎 Search targets by name, path, or extension...</source>
        <translation>🔎 Pesquisar alvos por nome, caminho ou extensão...</translation>
    </message>
    <message>
        <source>Search targets</source>
        <translation>Pesquisar alvos</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Safe &amp; Recommended Only</source>
        <translation>Só seguros e recomendados</translation>
    </message>
    <message>
        <source>Ticks every target the search shows</source>
        <translation>Marca todos os alvos mostrados pela pesquisa</translation>
    </message>
    <message>
        <source>Unticks every target the search shows</source>
        <translation>Desmarca todos os alvos mostrados pela pesquisa</translation>
    </message>
    <message>
        <source>Ticks the Safe and Recommended targets the search shows and unticks its Caution ones</source>
        <translation>Marca os alvos Seguro e Recomendado mostrados pela pesquisa e desmarca os de Cuidado</translation>
    </message>
    <message>
        <source>No targets match “%1”</source>
        <translation>Nenhum alvo corresponde a “%1”</translation>
    </message>
    <message>
        <source>Click &apos;Scan System&apos; to analyze system junk, developer caches, and browser storage.</source>
        <translation>Clique em &quot;Verificar sistema&quot; para analisar arquivos inúteis do sistema, caches de desenvolvimento e dados dos navegadores.</translation>
    </message>
</context>
<context>
    <name>CategoryView</name>
    <message>
        <source>Targets to clean</source>
        <translation>Alvos a limpar</translation>
    </message>
</context>
<context>
    <name>CleanProgressModal</name>
    <message>
        <source>Preparing operation...</source>
        <translation>Preparando a operação...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Developed by @tovelbranck ↗</source>
        <translation>Desenvolvido por @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Cleanup log</source>
        <translation>Log da limpeza</translation>
    </message>
    <message>
        <source>Processed %1/%2 | %3: %4</source>
        <translation>Processados %1/%2 | %3: %4</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <comment>%Ln item</comment>
        <translation>
            <numerusform>%Ln item</numerusform>
            <numerusform>%Ln itens</numerusform>
        </translation>
    </message>
    <message>
        <source>Would free</source>
        <translation>Liberaria</translation>
    </message>
    <message>
        <source>Freed</source>
        <translation>Liberado</translation>
    </message>
    <message>
        <source> | In the Recycle Bin: %1</source>
        <translation> | Na Lixeira: %1</translation>
    </message>
    <message>
        <source>[WOULD CLEAN] %1</source>
        <translation>[LIMPARIA] %1</translation>
    </message>
    <message>
        <source>[RECYCLED] %1</source>
        <translation>[NA LIXEIRA] %1</translation>
    </message>
    <message>
        <source>[CLEAN] %1</source>
        <translation>[LIMPO] %1</translation>
    </message>
    <message>
        <source>✅ Dry Run Complete</source>
        <translation>✅ Simulação concluída</translation>
    </message>
    <message>
        <source>Dry run: %1 would be freed; nothing was deleted</source>
        <translation>Simulação: %1 seriam liberados; nada foi excluído</translation>
    </message>
    <message>
        <source>=== SUMMARY ===</source>
        <translation>=== RESUMO ===</translation>
    </message>
    <message>
        <source>Would be freed: %1 (dry run: nothing was deleted)</source>
        <translation>Seria liberado: %1 (simulação: nada foi excluído)</translation>
    </message>
    <message>
        <source>✅ Cleanup Operation Complete!</source>
        <translation>✅ Limpeza concluída!</translation>
    </message>
    <message>
        <source>Reclaimed %1 of disk space; %2 moved to the Recycle Bin.</source>
        <translation>%1 de espaço em disco recuperados; %2 movidos para a Lixeira.</translation>
    </message>
    <message>
        <source>Successfully reclaimed %1 of disk space!</source>
        <translation>%1 de espaço em disco recuperados com sucesso!</translation>
    </message>
    <message>
        <source>Total Space Reclaimed: %1</source>
        <translation>Espaço recuperado no total: %1</translation>
    </message>
    <message>
        <source>Moved to the Recycle Bin: %1 (not freed until it is emptied)</source>
        <translation>Movido para a Lixeira: %1 (só é liberado quando ela for esvaziada)</translation>
    </message>
    <message>
        <source>Skipped/Locked items: %1</source>
        <translation>Itens ignorados/bloqueados: %1</translation>
    </message>
    <message>
        <source>[NOT RECYCLED] %1</source>
        <translation>[FORA DA LIXEIRA] %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>ConfirmEntry</name>
    <message>
        <source>Path: %1</source>
        <translation>Caminho: %1</translation>
    </message>
    <message>
        <source>, check before cleaning</source>
        <translation>, verifique antes de limpar</translation>
    </message>
</context>
<context>
    <name>ConfirmList</name>
    <message>
        <source>Targets to be cleaned</source>
        <translation>Alvos que serão limpos</translation>
    </message>
</context>
<context>
    <name>ConfirmModal</name>
    <message>
        <source>🧹 Confirm System Cleanup - Sorvanta Studio</source>
        <translation>🧹 Confirmar limpeza do sistema - Sorvanta Studio</translation>
    </message>
    <message>
        <source>Move Recommended and Caution items to the Recycle Bin</source>
        <translation>Mover os itens Recomendado e Cuidado para a Lixeira</translation>
    </message>
    <message>
        <source>I confirm and want to delete the selected items listed above.</source>
        <translation>Confirmo e quero excluir os itens selecionados listados acima.</translation>
    </message>
    <message>
        <source>Cancel / Keep Files</source>
        <translation>Cancelar / Manter arquivos</translation>
    </message>
    <message>
        <source>⚡ Clean Files Now</source>
        <translation>⚡ Limpar agora</translation>
    </message>
    <message>
        <source>🧹 Confirm System Cleanup</source>
        <translation>🧹 Confirmar limpeza do sistema</translation>
    </message>
    <message>
        <source>Developed by @tovelbranck ↗</source>
        <translation>Desenvolvido por @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Ready to free up %1 of disk space</source>
        <translation>Pronto para liberar %1 de espaço em disco</translation>
    </message>
    <message numerus="yes">
        <source>You have selected %Ln targets for cleanup. </source>
        <comment>You have selected %Ln target for cleanup. </comment>
        <translation>
            <numerusform>Você selecionou %Ln alvo para limpeza. </numerusform>
            <numerusform>Você selecionou %Ln alvos para limpeza. </numerusform>
        </translation>
    </message>
    <message>
        <source>The Safe ones will be deleted from your computer; the Recommended and Caution ones (%1) go to the Recycle Bin, where they take their space until it is emptied.</source>
        <translation>Os itens Seguro serão excluídos do computador; os Recomendado e Cuidado (%1) vão para a Lixeira, onde ocupam espaço até ela ser esvaziada.</translation>
    </message>
    <message>
        <source>The files listed below will be safely deleted from your computer.</source>
        <translation>Os arquivos listados abaixo serão excluídos do computador com segurança.</translation>
    </message>
    <message>
        <source> (Includes custom app leftover folders selected by you).</source>
        <translation> (Inclui pastas restantes de aplicativos selecionadas por você).</translation>
    </message>
</context>
<context>
    <name>CreditButton</name>
    <message>
        <source>Opens %1 in the browser</source>
        <translation>Abre %1 no navegador</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>%1&apos;s Chromium disk cache, recognised by the files Chromium writes for it. Made again as the app needs it.</source>
        <translation>Cache de disco do Chromium de %1, reconhecido pelos arquivos que o Chromium grava nele. Recriado quando o aplicativo precisa.</translation>
    </message>
    <message>
        <source>Crash reports (memory dumps) Crashpad saved for %1.</source>
        <translation>Relatórios de falha (despejos de memória) salvos pelo Crashpad para %1.</translation>
    </message>
    <message>
        <source>Spotify Offline Cache &amp; Data</source>
        <translation>Cache offline e dados do Spotify</translation>
    </message>
    <message>
        <source>Cached songs and audio streams from Spotify.</source>
        <translation>Músicas e streams de áudio em cache do Spotify.</translation>
    </message>
    <message>
        <source>Discord Media &amp; GPU Cache</source>
        <translation>Cache de mídia e GPU do Discord</translation>
    </message>
    <message>
        <source>Discord app media cache and Electron runtime cache.</source>
        <translation>Cache de mídia do aplicativo Discord e cache do runtime Electron.</translation>
    </message>
    <message>
        <source>Slack App Cache</source>
        <translation>Cache do aplicativo Slack</translation>
    </message>
    <message>
        <source>Slack webview assets and image cache.</source>
        <translation>Recursos de webview e cache de imagens do Slack.</translation>
    </message>
    <message>
        <source>Thunderbird Cache</source>
        <translation>Cache do Thunderbird</translation>
    </message>
    <message>
        <source>Web content Thunderbird downloaded for messages and its pages, and the scripts it compiled to start faster. Mail stays in the profile.</source>
        <translation>Conteúdo web que o Thunderbird baixou para as mensagens e suas páginas, e os scripts que compilou para iniciar mais rápido. Os e-mails ficam no perfil.</translation>
    </message>
    <message>
        <source>Flatpak App Caches</source>
        <translation>Caches de aplicativos Flatpak</translation>
    </message>
    <message>
        <source>The cache folder of each Flatpak app. Apps make their caches again; one that keeps media for offline use downloads it again.</source>
        <translation>A pasta de cache de cada aplicativo Flatpak. Os aplicativos recriam seus caches; o que guarda mídia para uso offline a baixa de novo.</translation>
    </message>
    <message>
        <source>Snap App Caches</source>
        <translation>Caches de aplicativos Snap</translation>
    </message>
    <message>
        <source>The cache folder of each snap. Apps make their caches again; one that keeps media for offline use downloads it again.</source>
        <translation>A pasta de cache de cada snap. Os aplicativos recriam seus caches; o que guarda mídia para uso offline a baixa de novo.</translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation>Cache do Google Chrome</translation>
    </message>
    <message>
        <source>Google Chrome web cache, script bytecode cache, and GPU shader cache.</source>
        <translation>Cache web, cache de bytecode de scripts e cache de sombreadores da GPU do Google Chrome.</translation>
    </message>
    <message>
        <source>Chromium Cache</source>
        <translation>Cache do Chromium</translation>
    </message>
    <message>
        <source>Chromium web cache, script bytecode cache, and GPU shader cache.</source>
        <translation>Cache web, cache de bytecode de scripts e cache de sombreadores da GPU do Chromium.</translation>
    </message>
    <message>
        <source>Microsoft Edge Cache</source>
        <translation>Cache do Microsoft Edge</translation>
    </message>
    <message>
        <source>Microsoft Edge browser HTTP cache, script cache, and shader cache.</source>
        <translation>Cache HTTP, cache de scripts e cache de sombreadores do navegador Microsoft Edge.</translation>
    </message>
    <message>
        <source>Mozilla Firefox Cache</source>
        <translation>Cache do Mozilla Firefox</translation>
    </message>
    <message>
        <source>Mozilla Firefox offline web cache and media cache files.</source>
        <translation>Arquivos do cache web offline e do cache de mídia do Mozilla Firefox.</translation>
    </message>
    <message>
        <source>Mozilla Firefox Startup Cache</source>
        <translation>Cache de inicialização do Mozilla Firefox</translation>
    </message>
    <message>
        <source>Scripts and interface files Firefox compiled to start faster. Made again on its next start.</source>
        <translation>Scripts e arquivos de interface que o Firefox compilou para iniciar mais rápido. Recriados na próxima inicialização.</translation>
    </message>
    <message>
        <source>Brave Browser Cache</source>
        <translation>Cache do navegador Brave</translation>
    </message>
    <message>
        <source>Brave privacy browser disk cache and V8 JS code cache.</source>
        <translation>Cache de disco e cache de código JS V8 do navegador Brave.</translation>
    </message>
    <message>
        <source>Vivaldi Browser Cache</source>
        <translation>Cache do navegador Vivaldi</translation>
    </message>
    <message>
        <source>Vivaldi web browser cache data.</source>
        <translation>Dados de cache do navegador Vivaldi.</translation>
    </message>
    <message>
        <source>NPM Package Cache</source>
        <translation>Cache de pacotes NPM</translation>
    </message>
    <message>
        <source>Downloaded NPM packages and tarballs. Automatically re-downloaded when npm install runs.</source>
        <translation>Pacotes e tarballs NPM baixados. Baixados de novo automaticamente quando npm install é executado.</translation>
    </message>
    <message>
        <source>Yarn Cache</source>
        <translation>Cache do Yarn</translation>
    </message>
    <message>
        <source>Yarn package manager cached tarballs and metadata.</source>
        <translation>Tarballs e metadados em cache do gerenciador de pacotes Yarn.</translation>
    </message>
    <message>
        <source>PNPM Cache Store</source>
        <translation>Repositório de cache do PNPM</translation>
    </message>
    <message>
        <source>PNPM global package content addressable store.</source>
        <translation>Repositório global de pacotes do PNPM endereçado por conteúdo.</translation>
    </message>
    <message>
        <source>Python Pip Wheel Cache</source>
        <translation>Cache de wheels do Python Pip</translation>
    </message>
    <message>
        <source>Cached Python wheels and PyPI HTTP download cache.</source>
        <translation>Wheels Python em cache e cache de downloads HTTP do PyPI.</translation>
    </message>
    <message>
        <source>Poetry &amp; UV Cache</source>
        <translation>Cache do Poetry e UV</translation>
    </message>
    <message>
        <source>Poetry virtual environment artifact cache and UV fast-pip package cache.</source>
        <translation>Cache de artefatos de ambientes virtuais do Poetry e cache de pacotes do UV.</translation>
    </message>
    <message>
        <source>Gradle Build &amp; Dependency Cache</source>
        <translation>Cache de build e dependências do Gradle</translation>
    </message>
    <message>
        <source>Downloaded Gradle JARs, transformed classes, and daemon build logs.</source>
        <translation>JARs do Gradle baixados, classes transformadas e logs de build do daemon.</translation>
    </message>
    <message>
        <source>Maven Local Build Cache</source>
        <translation>Cache de build local do Maven</translation>
    </message>
    <message>
        <source>Maven local repository: downloaded dependencies, and the builds of your own projects that mvn install put there. Dependencies download again on the next build; your own builds must be built again.</source>
        <translation>Repositório local do Maven: dependências baixadas e os builds dos seus próprios projetos que o mvn install colocou lá. As dependências são baixadas de novo no próximo build; seus próprios builds precisam ser refeitos.</translation>
    </message>
    <message>
        <source>Rust Cargo Registry Cache</source>
        <translation>Cache do registro Rust Cargo</translation>
    </message>
    <message>
        <source>Rust cargo downloaded crate source archives and git index databases.</source>
        <translation>Arquivos de código-fonte de crates baixados pelo cargo e bancos de dados de índice git.</translation>
    </message>
    <message>
        <source>Go Build Cache</source>
        <translation>Cache de build do Go</translation>
    </message>
    <message>
        <source>Compiled Go object files, packages, and module download archives.</source>
        <translation>Arquivos objeto Go compilados, pacotes e arquivos de módulos baixados.</translation>
    </message>
    <message>
        <source>VS Code Caches</source>
        <translation>Caches do VS Code</translation>
    </message>
    <message>
        <source>VS Code web cache, compiled code of past versions, and downloaded extension packages.</source>
        <translation>Cache web do VS Code, código compilado de versões anteriores e pacotes de extensões baixados.</translation>
    </message>
    <message>
        <source>JetBrains System Caches</source>
        <translation>Caches do sistema JetBrains</translation>
    </message>
    <message>
        <source>Indexes, logs and temporary files of each IntelliJ, PyCharm and other JetBrains IDE version. Projects are indexed again when next opened.</source>
        <translation>Índices, logs e arquivos temporários de cada versão do IntelliJ, PyCharm e outros IDEs JetBrains. Os projetos são indexados de novo ao serem abertos.</translation>
    </message>
    <message>
        <source>File system caches of each IntelliJ, PyCharm and other JetBrains IDE version. They hold the file contents of the IDE&apos;s Local History too, which is lost with them.</source>
        <translation>Caches do sistema de arquivos de cada versão do IntelliJ, PyCharm e outros IDEs JetBrains. Eles guardam também o conteúdo dos arquivos do Histórico Local do IDE, que se perde com eles.</translation>
    </message>
    <message>
        <source>NuGet Global Packages</source>
        <translation>Pacotes globais do NuGet</translation>
    </message>
    <message>
        <source>Extracted NuGet packages used by .NET builds. Restored again by the next dotnet restore.</source>
        <translation>Pacotes NuGet extraídos usados pelos builds .NET. Restaurados no próximo dotnet restore.</translation>
    </message>
    <message>
        <source>NuGet HTTP Cache</source>
        <translation>Cache HTTP do NuGet</translation>
    </message>
    <message>
        <source>Downloaded NuGet package files and feed responses.</source>
        <translation>Arquivos de pacotes NuGet e respostas de feeds baixados.</translation>
    </message>
    <message>
        <source>Bun Install Cache</source>
        <translation>Cache de instalação do Bun</translation>
    </message>
    <message>
        <source>Packages downloaded by bun install. Bun hard-links them into projects, so the size shown counts files that projects may share; deleting the cache frees only what no project links to.</source>
        <translation>Pacotes baixados pelo bun install. O Bun cria links físicos deles nos projetos, então o tamanho mostrado conta arquivos que os projetos podem compartilhar; excluir o cache libera só o que nenhum projeto vincula.</translation>
    </message>
    <message>
        <source>Deno Module Cache</source>
        <translation>Cache de módulos do Deno</translation>
    </message>
    <message>
        <source>Remote modules, npm packages and compiled code cached by Deno.</source>
        <translation>Módulos remotos, pacotes npm e código compilado em cache do Deno.</translation>
    </message>
    <message>
        <source>Test Automation Browsers</source>
        <translation>Navegadores de automação de testes</translation>
    </message>
    <message>
        <source>Browser builds downloaded by Playwright and Puppeteer. Downloaded again on the next install.</source>
        <translation>Builds de navegadores baixados pelo Playwright e Puppeteer. Baixados de novo na próxima instalação.</translation>
    </message>
    <message>
        <source>Cypress Binary Cache</source>
        <translation>Cache de binários do Cypress</translation>
    </message>
    <message>
        <source>Cypress test runner binaries for every installed version.</source>
        <translation>Binários do executor de testes Cypress para cada versão instalada.</translation>
    </message>
    <message>
        <source>Electron Download Cache</source>
        <translation>Cache de downloads do Electron</translation>
    </message>
    <message>
        <source>Electron release archives downloaded for builds and installs.</source>
        <translation>Arquivos de versões do Electron baixados para builds e instalações.</translation>
    </message>
    <message>
        <source>node-gyp Headers Cache</source>
        <translation>Cache de cabeçalhos do node-gyp</translation>
    </message>
    <message>
        <source>Node.js headers downloaded to build native addons.</source>
        <translation>Cabeçalhos do Node.js baixados para compilar complementos nativos.</translation>
    </message>
    <message>
        <source>ccache Compiler Cache</source>
        <translation>Cache do compilador ccache</translation>
    </message>
    <message>
        <source>Cached C and C++ compiler outputs. Builds run slower until it fills again.</source>
        <translation>Saídas do compilador C e C++ em cache. Os builds ficam mais lentos até ele se encher de novo.</translation>
    </message>
    <message>
        <source>Composer Cache</source>
        <translation>Cache do Composer</translation>
    </message>
    <message>
        <source>PHP packages and metadata downloaded by Composer.</source>
        <translation>Pacotes PHP e metadados baixados pelo Composer.</translation>
    </message>
    <message>
        <source>Thumbnail Cache</source>
        <translation>Cache de miniaturas</translation>
    </message>
    <message>
        <source>Cached previews of images and documents made by file managers. Made again when needed.</source>
        <translation>Visualizações de imagens e documentos criadas pelos gerenciadores de arquivos. Recriadas quando necessário.</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <translation>Cache de fontes</translation>
    </message>
    <message>
        <source>Lists of the fonts in your font folders that fontconfig keeps so programs start faster. Made again when a program next looks for fonts.</source>
        <translation>Listas das fontes das suas pastas de fontes que o fontconfig guarda para os programas iniciarem mais rápido. Recriadas quando um programa procura fontes.</translation>
    </message>
    <message>
        <source>Colour Conversion Cache</source>
        <translation>Cache de conversão de cores</translation>
    </message>
    <message>
        <source>The fastest pixel format conversions babl measured for GIMP and GEGL. Measured again when needed.</source>
        <translation>As conversões de formato de pixel mais rápidas que o babl mediu para o GIMP e o GEGL. Medidas de novo quando necessário.</translation>
    </message>
    <message>
        <source>dconf Change Flag</source>
        <translation>Sinalizador de alteração do dconf</translation>
    </message>
    <message>
        <source>The file dconf marks when settings change, kept in the cache folder when there is no runtime folder. Your settings are kept elsewhere and stay.</source>
        <translation>O arquivo que o dconf marca quando as configurações mudam, mantido na pasta de cache quando não há pasta de execução. Suas configurações ficam em outro lugar e são mantidas.</translation>
    </message>
    <message>
        <source>Files and folders you moved to the Trash, waiting to be permanently deleted.</source>
        <translation>Arquivos e pastas que você moveu para a Lixeira, aguardando exclusão permanente.</translation>
    </message>
    <message>
        <source>APT Package Downloads</source>
        <translation>Downloads de pacotes APT</translation>
    </message>
    <message>
        <source>Package files downloaded by apt for installs and upgrades already done.</source>
        <translation>Arquivos de pacotes baixados pelo apt para instalações e atualizações já feitas.</translation>
    </message>
    <message>
        <source>systemd Core Dumps</source>
        <translation>Despejos de memória do systemd</translation>
    </message>
    <message>
        <source>Memory images of crashed programs kept by systemd-coredump for debugging.</source>
        <translation>Imagens de memória de programas que falharam, mantidas pelo systemd-coredump para depuração.</translation>
    </message>
    <message>
        <source>NVIDIA OpenGL &amp; Vulkan Cache</source>
        <translation>Cache OpenGL e Vulkan da NVIDIA</translation>
    </message>
    <message>
        <source>Compiled OpenGL, Vulkan, and CUDA compute shader cache.</source>
        <translation>Cache de sombreadores compilados de OpenGL, Vulkan e computação CUDA.</translation>
    </message>
    <message>
        <source>Mesa Shader Cache</source>
        <translation>Cache de sombreadores do Mesa</translation>
    </message>
    <message>
        <source>Compiled OpenGL and Vulkan shaders of the Mesa drivers (AMD, Intel and others). Games recompile them on their next start.</source>
        <translation>Sombreadores OpenGL e Vulkan compilados dos drivers Mesa (AMD, Intel e outros). Os jogos os recompilam na próxima inicialização.</translation>
    </message>
    <message>
        <source>Steam Shader Pre-Caching</source>
        <translation>Pré-cache de sombreadores do Steam</translation>
    </message>
    <message>
        <source>Shaders Steam compiled or downloaded for each game. Games recompile them on their next start.</source>
        <translation>Sombreadores que o Steam compilou ou baixou para cada jogo. Os jogos os recompilam na próxima inicialização.</translation>
    </message>
    <message>
        <source>Opera Browser Cache</source>
        <translation>Cache do navegador Opera</translation>
    </message>
    <message>
        <source>Opera web browser cache and asset storage.</source>
        <translation>Cache e armazenamento de recursos do navegador Opera.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Google Chrome profile. Chrome fills them again as pages are visited.</source>
        <translation>Caches web, de scripts e de sombreadores da GPU de cada perfil do Google Chrome. O Chrome os preenche de novo conforme as páginas são visitadas.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Google Chrome profiles. Rebuilt or downloaded again as Chrome needs them.</source>
        <translation>Caches de sombreadores da GPU e atualizações de componentes baixadas compartilhados por todos os perfis do Google Chrome. Recriados ou baixados de novo quando o Chrome precisa.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Microsoft Edge profile. Edge fills them again as pages are visited.</source>
        <translation>Caches web, de scripts e de sombreadores da GPU de cada perfil do Microsoft Edge. O Edge os preenche de novo conforme as páginas são visitadas.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Microsoft Edge profiles. Rebuilt or downloaded again as Edge needs them.</source>
        <translation>Caches de sombreadores da GPU e atualizações de componentes baixadas compartilhados por todos os perfis do Microsoft Edge. Recriados ou baixados de novo quando o Edge precisa.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Brave profile. Brave fills them again as pages are visited.</source>
        <translation>Caches web, de scripts e de sombreadores da GPU de cada perfil do Brave. O Brave os preenche de novo conforme as páginas são visitadas.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Brave profiles. Rebuilt or downloaded again as Brave needs them.</source>
        <translation>Caches de sombreadores da GPU e atualizações de componentes baixadas compartilhados por todos os perfis do Brave. Recriados ou baixados de novo quando o Brave precisa.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Vivaldi profile. Vivaldi fills them again as pages are visited.</source>
        <translation>Caches web, de scripts e de sombreadores da GPU de cada perfil do Vivaldi. O Vivaldi os preenche de novo conforme as páginas são visitadas.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Vivaldi profiles. Rebuilt or downloaded again as Vivaldi needs them.</source>
        <translation>Caches de sombreadores da GPU e atualizações de componentes baixadas compartilhados por todos os perfis do Vivaldi. Recriados ou baixados de novo quando o Vivaldi precisa.</translation>
    </message>
    <message>
        <source>VS Code Workspace Storage &amp; Cache</source>
        <translation>Armazenamento e cache de workspaces do VS Code</translation>
    </message>
    <message>
        <source>What VS Code and its extensions keep for each folder or workspace opened: open editors, layout, extension data and chat sessions. Every workspace starts afresh without it.</source>
        <translation>O que o VS Code e suas extensões guardam para cada pasta ou workspace aberto: editores abertos, layout, dados de extensões e sessões de chat. Sem isso, cada workspace começa do zero.</translation>
    </message>
    <message>
        <source>VS Code web cache, compiled code of past versions, and extension caches. Made again as VS Code needs them.</source>
        <translation>Cache web do VS Code, código compilado de versões anteriores e caches de extensões. Recriados quando o VS Code precisa.</translation>
    </message>
    <message>
        <source>Indexes, logs and temporary files of each IntelliJ, PyCharm and Android Studio version. Projects are indexed again when next opened.</source>
        <translation>Índices, logs e arquivos temporários de cada versão do IntelliJ, PyCharm e Android Studio. Os projetos são indexados de novo ao serem abertos.</translation>
    </message>
    <message>
        <source>File system caches of each IntelliJ, PyCharm and Android Studio version. They hold the file contents of the IDE&apos;s Local History too, which is lost with them.</source>
        <translation>Caches do sistema de arquivos de cada versão do IntelliJ, PyCharm e Android Studio. Eles guardam também o conteúdo dos arquivos do Histórico Local do IDE, que se perde com eles.</translation>
    </message>
    <message>
        <source>NuGet HTTP &amp; Plugin Cache</source>
        <translation>Cache HTTP e de plug-ins do NuGet</translation>
    </message>
    <message>
        <source>Downloaded NuGet package files and plugin query results. Downloaded again when a restore needs them.</source>
        <translation>Arquivos de pacotes NuGet e resultados de consultas de plug-ins baixados. Baixados de novo quando uma restauração precisa.</translation>
    </message>
    <message>
        <source>Every NuGet package restored on this machine, unpacked. Each .NET project downloads its packages again on its next restore.</source>
        <translation>Todos os pacotes NuGet restaurados neste computador, descompactados. Cada projeto .NET baixa seus pacotes de novo na próxima restauração.</translation>
    </message>
    <message>
        <source>Packages downloaded by bun install. Downloaded again when bun install next runs.</source>
        <translation>Pacotes baixados pelo bun install. Baixados de novo no próximo bun install.</translation>
    </message>
    <message>
        <source>Remote modules, npm packages and compiled code cached by Deno. Downloaded and compiled again on the next run.</source>
        <translation>Módulos remotos, pacotes npm e código compilado em cache do Deno. Baixados e compilados de novo na próxima execução.</translation>
    </message>
    <message>
        <source>Composer Package Cache</source>
        <translation>Cache de pacotes do Composer</translation>
    </message>
    <message>
        <source>PHP package archives and repository metadata cached by Composer. Downloaded again on the next install.</source>
        <translation>Arquivos de pacotes PHP e metadados de repositórios em cache do Composer. Baixados de novo na próxima instalação.</translation>
    </message>
    <message>
        <source>Node.js headers and libraries downloaded to build native addons. Downloaded again at the next native build.</source>
        <translation>Cabeçalhos e bibliotecas do Node.js baixados para compilar complementos nativos. Baixados de novo no próximo build nativo.</translation>
    </message>
    <message>
        <source>Electron release archives downloaded by npm installs. Downloaded again when needed.</source>
        <translation>Arquivos de versões do Electron baixados por npm install. Baixados de novo quando necessário.</translation>
    </message>
    <message>
        <source>Playwright Test Browsers</source>
        <translation>Navegadores de teste do Playwright</translation>
    </message>
    <message>
        <source>Browser builds downloaded by playwright install. Tests cannot start until they are installed again.</source>
        <translation>Builds de navegadores baixados pelo playwright install. Os testes não podem iniciar até serem instalados de novo.</translation>
    </message>
    <message>
        <source>Puppeteer Test Browsers</source>
        <translation>Navegadores de teste do Puppeteer</translation>
    </message>
    <message>
        <source>Chrome and Firefox builds downloaded for Puppeteer. Scripts cannot start them until they are installed again.</source>
        <translation>Builds do Chrome e do Firefox baixados para o Puppeteer. Os scripts não podem iniciá-los até serem instalados de novo.</translation>
    </message>
    <message>
        <source>Cypress app versions downloaded for test projects. Each project needs cypress install before its next run.</source>
        <translation>Versões do aplicativo Cypress baixadas para projetos de teste. Cada projeto precisa de cypress install antes da próxima execução.</translation>
    </message>
    <message>
        <source>Gradle Wrapper Distributions</source>
        <translation>Distribuições do wrapper do Gradle</translation>
    </message>
    <message>
        <source>Whole Gradle versions downloaded by gradlew. Each project downloads its version again on its next build.</source>
        <translation>Versões completas do Gradle baixadas pelo gradlew. Cada projeto baixa sua versão de novo no próximo build.</translation>
    </message>
    <message>
        <source>NVIDIA DirectX Shader Cache</source>
        <translation>Cache de sombreadores DirectX da NVIDIA</translation>
    </message>
    <message>
        <source>Compiled DirectX shader cache for NVIDIA GeForce GPUs. Automatically re-compiled by games as needed.</source>
        <translation>Cache de sombreadores DirectX compilados para GPUs NVIDIA GeForce. Recompilados automaticamente pelos jogos quando necessário.</translation>
    </message>
    <message>
        <source>AMD Radeon Shader Cache</source>
        <translation>Cache de sombreadores da AMD Radeon</translation>
    </message>
    <message>
        <source>Compiled DirectX, OpenGL, and Vulkan shader pipeline caches for AMD Radeon graphics.</source>
        <translation>Caches de pipelines de sombreadores DirectX, OpenGL e Vulkan compilados para placas AMD Radeon.</translation>
    </message>
    <message>
        <source>DirectX D3D Shader Cache</source>
        <translation>Cache de sombreadores DirectX D3D</translation>
    </message>
    <message>
        <source>Universal Windows DirectX 11/12 graphics pipeline compiled shader cache.</source>
        <translation>Cache de sombreadores compilados do pipeline gráfico DirectX 11/12 do Windows.</translation>
    </message>
    <message>
        <source>Intel Arc &amp; HD Graphics Shader Cache</source>
        <translation>Cache de sombreadores Intel Arc e HD Graphics</translation>
    </message>
    <message>
        <source>Compiled shader cache for Intel Arc and Iris Xe graphics processors.</source>
        <translation>Cache de sombreadores compilados para processadores gráficos Intel Arc e Iris Xe.</translation>
    </message>
    <message>
        <source>User Temporary Files</source>
        <translation>Arquivos temporários do usuário</translation>
    </message>
    <message>
        <source>Temporary files created by running applications. Safe to remove.</source>
        <translation>Arquivos temporários criados por aplicativos em execução. Podem ser removidos com segurança.</translation>
    </message>
    <message>
        <source>Windows System Temp</source>
        <translation>Arquivos temporários do sistema Windows</translation>
    </message>
    <message>
        <source>System-level temporary files created by Windows OS services.</source>
        <translation>Arquivos temporários do sistema criados pelos serviços do Windows.</translation>
    </message>
    <message>
        <source>Windows Crash Dumps &amp; WER</source>
        <translation>Despejos de memória e Relatório de Erros do Windows</translation>
    </message>
    <message>
        <source>Memory dump files (.dmp) and error reporting diagnostics generated during app crashes.</source>
        <translation>Arquivos de despejo de memória (.dmp) e diagnósticos do relatório de erros gerados em falhas de aplicativos.</translation>
    </message>
    <message>
        <source>Windows Update Download Cache</source>
        <translation>Cache de downloads do Windows Update</translation>
    </message>
    <message>
        <source>Downloaded installation packages for Windows Updates already installed.</source>
        <translation>Pacotes de instalação baixados para atualizações do Windows já instaladas.</translation>
    </message>
    <message>
        <source>Windows Prefetch Cache</source>
        <translation>Cache de Prefetch do Windows</translation>
    </message>
    <message>
        <source>Prefetch data used to speed up application launch times. Cleaning can free space but apps may launch slightly slower initially.</source>
        <translation>Dados de Prefetch usados para acelerar a abertura dos aplicativos. A limpeza libera espaço, mas no início os aplicativos podem abrir um pouco mais devagar.</translation>
    </message>
    <message>
        <source>Windows System Logs &amp; Setup Diagnostics</source>
        <translation>Logs do sistema e diagnósticos de instalação do Windows</translation>
    </message>
    <message>
        <source>Diagnostic logs and installation history reports.</source>
        <translation>Logs de diagnóstico e relatórios do histórico de instalação.</translation>
    </message>
    <message>
        <source>Windows Thumbnail &amp; Icon Cache</source>
        <translation>Cache de miniaturas e ícones do Windows</translation>
    </message>
    <message>
        <source>Cached image and document thumbnail database files (thumbcache_*.db).</source>
        <translation>Arquivos de banco de dados de miniaturas de imagens e documentos (thumbcache_*.db).</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Lixeira</translation>
    </message>
    <message>
        <source>Deleted files stored in the Windows Recycle Bin waiting to be permanently purged.</source>
        <translation>Arquivos excluídos guardados na Lixeira do Windows, aguardando exclusão permanente.</translation>
    </message>
    <message>
        <source>Scanning Cleaning Rules...</source>
        <translation>Verificando regras de limpeza...</translation>
    </message>
    <message>
        <source>Scanning Developer &amp; Build Caches...</source>
        <translation>Verificando caches de desenvolvimento e build...</translation>
    </message>
    <message>
        <source>Scanning System Junk &amp; Prefetch...</source>
        <translation>Verificando arquivos inúteis do sistema e Prefetch...</translation>
    </message>
    <message>
        <source>Scanning Web Browser Caches...</source>
        <translation>Verificando caches de navegadores web...</translation>
    </message>
    <message>
        <source>Scanning Application Leftovers...</source>
        <translation>Verificando restos de aplicativos...</translation>
    </message>
    <message>
        <source>Scanning GPU Shader Caches...</source>
        <translation>Verificando caches de sombreadores da GPU...</translation>
    </message>
    <message>
        <source>Scanning Suspicious Temp Executables...</source>
        <translation>Verificando executáveis temporários suspeitos...</translation>
    </message>
    <message>
        <source>Microsoft Teams Cache</source>
        <translation>Cache do Microsoft Teams</translation>
    </message>
    <message>
        <source>Microsoft Teams call logs, avatar cache, and temporary data.</source>
        <translation>Logs de chamadas, cache de avatares e dados temporários do Microsoft Teams.</translation>
    </message>
    <message>
        <source>Zoom Meeting Logs &amp; Temp</source>
        <translation>Logs e temporários do Zoom</translation>
    </message>
    <message>
        <source>Zoom video conferencing log files.</source>
        <translation>Arquivos de log de videoconferências do Zoom.</translation>
    </message>
    <message>
        <source>Temp Binary/Script: %1</source>
        <translation>Binário/script temporário: %1</translation>
    </message>
    <message>
        <source>Standalone executable or script file (%1) dropped in Temporary directory. Usually leftover installer binaries or unwanted dropped scripts.</source>
        <translation>Arquivo executável ou script avulso (%1) deixado na pasta temporária. Geralmente restos de instaladores ou scripts indesejados.</translation>
    </message>
    <message>
        <source>Temp Dropped Executable Folder: %1</source>
        <translation>Pasta temporária com executáveis: %1</translation>
    </message>
    <message>
        <source>Temporary folder containing executable binaries (%1+ files). Safe to purge.</source>
        <translation>Pasta temporária com binários executáveis (%1+ arquivos). Pode ser removida com segurança.</translation>
    </message>
    <message>
        <source>Orphaned AppData: %1</source>
        <translation>AppData órfã: %1</translation>
    </message>
    <message>
        <source>Orphaned AppData directory from uninstalled application &apos;%1&apos;. No matching installed app found in Windows Registry. It holds only caches, logs and temporary files, none changed for %2 days, and no installed program names it.</source>
        <translation>Pasta AppData órfã do aplicativo desinstalado &apos;%1&apos;. Nenhum aplicativo instalado correspondente foi encontrado no Registro do Windows. Ela só contém caches, logs e arquivos temporários, nenhum alterado há %2 dias, e nenhum programa instalado a menciona.</translation>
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
        <translation>Cuidado</translation>
    </message>
    <message>
        <source>Developer Caches</source>
        <translation>Caches de desenvolvimento</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>Arquivos inúteis do sistema</translation>
    </message>
    <message>
        <source>Browser Caches</source>
        <translation>Caches de navegadores</translation>
    </message>
    <message>
        <source>App Leftovers &amp; Logs</source>
        <translation>Restos de aplicativos e logs</translation>
    </message>
    <message>
        <source>Suspicious Temp Executables</source>
        <translation>Executáveis temporários suspeitos</translation>
    </message>
    <message>
        <source>Custom Targets</source>
        <translation>Alvos personalizados</translation>
    </message>
    <message>
        <source>Initializing system detectors...</source>
        <translation>Inicializando detectores do sistema...</translation>
    </message>
    <message>
        <source>Scan completed!</source>
        <translation>Verificação concluída!</translation>
    </message>
    <message>
        <source>Failed to clean &apos;%1&apos;: %2</source>
        <translation>Falha ao limpar &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 item</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 itens</translation>
    </message>
    <message>
        <source>Kept %1: %2</source>
        <translation>Mantido: %1 (%2)</translation>
    </message>
    <message>
        <source>Kept in use: %1</source>
        <translation>Mantido, em uso: %1</translation>
    </message>
    <message>
        <source>Kept %1 in use: %2</source>
        <translation>Mantido, em uso: %1 de %2</translation>
    </message>
    <message>
        <source>Kept %1 %2: %3</source>
        <translation>Mantido: %1 %2 (%3)</translation>
    </message>
    <message>
        <source>Locked file in use: %1</source>
        <translation>Arquivo bloqueado em uso: %1</translation>
    </message>
    <message>
        <source>%1 is too large for the Recycle Bin; left in place.</source>
        <translation>%1 é grande demais para a Lixeira; deixado no lugar.</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin; left it in place: %2.</source>
        <translation>Não foi possível mover %1 para a Lixeira; deixado no lugar: %2.</translation>
    </message>
    <message>
        <source>Could not move %1 of %2 to the Recycle Bin; left it in place: %3.</source>
        <translation>Não foi possível mover %1 de %2 para a Lixeira; deixado no lugar: %3.</translation>
    </message>
    <message>
        <source>Could not move %1 of %2 to the Recycle Bin; left them in place: %3.</source>
        <translation>Não foi possível mover %1 de %2 para a Lixeira; deixados no lugar: %3.</translation>
    </message>
    <message>
        <source>%1 of %2 is too large for the Recycle Bin; left in place.</source>
        <translation>%1 de %2 é grande demais para a Lixeira; deixado no lugar.</translation>
    </message>
    <message>
        <source>%1 of %2 are too large for the Recycle Bin; left in place.</source>
        <translation>%1 de %2 são grandes demais para a Lixeira; deixados no lugar.</translation>
    </message>
    <message>
        <source>Rule &apos;%1&apos; %2; left out.</source>
        <translation>Regra &apos;%1&apos; %2; ignorada.</translation>
    </message>
    <message>
        <source>Kept %1 item %2</source>
        <translation>%1 item mantido (%2)</translation>
    </message>
    <message>
        <source>Kept %1 items %2</source>
        <translation>%1 itens mantidos (%2)</translation>
    </message>
    <message>
        <source>TEMP points at %1, which is not a temporary folder; skipped</source>
        <translation>TEMP aponta para %1, que não é uma pasta temporária; ignorado</translation>
    </message>
    <message>
        <source>%1 points at %2, which is not an application-data folder; its leftovers are not searched</source>
        <translation>%1 aponta para %2, que não é uma pasta de dados de aplicativos; seus restos não são procurados</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Lixeira</translation>
    </message>
    <message>
        <source>Drive C</source>
        <translation>Unidade C</translation>
    </message>
    <message>
        <source>%1: when it last changed is unknown; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>%1: não se sabe quando foi alterado pela última vez; o próximo build recria isto, o que leva tempo. Pasta %3 de %4: pode conter o que nenhum arquivo de bloqueio cita (um pacote instalado à mão), que seria perdido.</translation>
    </message>
    <message>
        <source>%1: not touched for %2 days. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>%1: sem alterações há %2 dias. Pasta %3 de %4: pode conter o que nenhum arquivo de bloqueio cita (um pacote instalado à mão), que seria perdido.</translation>
    </message>
    <message>
        <source>in use: changed today; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>em uso: alterado hoje; o próximo build recria isto, o que leva tempo. Pasta %3 de %4: pode conter o que nenhum arquivo de bloqueio cita (um pacote instalado à mão), que seria perdido.</translation>
    </message>
    <message>
        <source>in use: changed 1 day ago; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>em uso: alterado há 1 dia; o próximo build recria isto, o que leva tempo. Pasta %3 de %4: pode conter o que nenhum arquivo de bloqueio cita (um pacote instalado à mão), que seria perdido.</translation>
    </message>
    <message>
        <source>in use: changed %2 days ago; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>em uso: alterado há %2 dias; o próximo build recria isto, o que leva tempo. Pasta %3 de %4: pode conter o que nenhum arquivo de bloqueio cita (um pacote instalado à mão), que seria perdido.</translation>
    </message>
    <message>
        <source>%1: when it last changed is unknown; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>%1: não se sabe quando foi alterado pela última vez; o próximo build recria isto, o que leva tempo. Saída de build %3 de %4, gerada de novo pelas ferramentas do projeto.</translation>
    </message>
    <message>
        <source>%1: not touched for %2 days. %3 build output of %4, made again by its tools.</source>
        <translation>%1: sem alterações há %2 dias. Saída de build %3 de %4, gerada de novo pelas ferramentas do projeto.</translation>
    </message>
    <message>
        <source>in use: changed today; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>em uso: alterado hoje; o próximo build recria isto, o que leva tempo. Saída de build %3 de %4, gerada de novo pelas ferramentas do projeto.</translation>
    </message>
    <message>
        <source>in use: changed 1 day ago; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>em uso: alterado há 1 dia; o próximo build recria isto, o que leva tempo. Saída de build %3 de %4, gerada de novo pelas ferramentas do projeto.</translation>
    </message>
    <message>
        <source>in use: changed %2 days ago; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>em uso: alterado há %2 dias; o próximo build recria isto, o que leva tempo. Saída de build %3 de %4, gerada de novo pelas ferramentas do projeto.</translation>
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
        <translation> MODO USUÁRIO </translation>
    </message>
    <message>
        <source>by @tovelbranck ↗</source>
        <translation>por @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Master System &amp; Developer Build Cache Reclaimer</source>
        <translation>Limpador do sistema e de caches de build</translation>
    </message>
    <message>
        <source>🔍 Scan System</source>
        <translation>🔍 Verificar sistema</translation>
    </message>
    <message>
        <source>🧪 Dry Run</source>
        <translation>🧪 Simulação</translation>
    </message>
    <message>
        <source>🧹 Clean Selected</source>
        <translation>🧹 Limpar selecionados</translation>
    </message>
    <message>
        <source>%1: %2 free of %3 (%4% used)</source>
        <translation>%1: %2 livres de %3 (%4% em uso)</translation>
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
        <translation>🔍 Verificar sistema</translation>
    </message>
    <message>
        <source>%1 currently used (%2%)</source>
        <translation>%1 em uso no momento (%2%)</translation>
    </message>
    <message>
        <source>Sorvanta Studio v2.0 - Performance &amp; Gaming Suite</source>
        <translation>Sorvanta Studio v2.0 - Pacote de desempenho e jogos</translation>
    </message>
    <message>
        <source>Total Scanned Junk</source>
        <translation>Total de arquivos inúteis</translation>
    </message>
    <message numerus="yes">
        <source>%Ln total targets found</source>
        <comment>%Ln total target found</comment>
        <translation>
            <numerusform>%Ln alvo encontrado no total</numerusform>
            <numerusform>%Ln alvos encontrados no total</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected for Cleanup</source>
        <translation>Selecionado para limpeza</translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets selected</source>
        <comment>%Ln target selected</comment>
        <translation>
            <numerusform>%Ln alvo selecionado</numerusform>
            <numerusform>%Ln alvos selecionados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: Free Space</source>
        <translation>%1: espaço livre</translation>
    </message>
    <message>
        <source>🧹 Junk &amp; Cache Cleaner</source>
        <translation>🧹 Arquivos inúteis e cache</translation>
    </message>
    <message>
        <source>🚀 Game &amp; RAM Booster</source>
        <translation>🚀 Otimizador de jogos e RAM</translation>
    </message>
    <message>
        <source>⏳ Scanning...</source>
        <translation>⏳ Verificando...</translation>
    </message>
    <message numerus="yes">
        <source>%Ln total targets found in %1s</source>
        <comment>%Ln total target found in %1s</comment>
        <translation>
            <numerusform>%Ln alvo encontrado no total em %1 s</numerusform>
            <numerusform>%Ln alvos encontrados no total em %1 s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets selected for purge</source>
        <comment>%Ln target selected for purge</comment>
        <translation>
            <numerusform>%Ln alvo selecionado para exclusão</numerusform>
            <numerusform>%Ln alvos selecionados para exclusão</numerusform>
        </translation>
    </message>
    <message>
        <source>No Targets Selected</source>
        <translation>Nenhum alvo selecionado</translation>
    </message>
    <message>
        <source>Please check at least one item or category to clean.</source>
        <translation>Marque pelo menos um item ou categoria para limpar.</translation>
    </message>
    <message>
        <source>🧪 Dry-Run Simulation</source>
        <translation>🧪 Simulação</translation>
    </message>
    <message>
        <source>🧹 System Cache Cleanup</source>
        <translation>🧹 Limpeza do cache do sistema</translation>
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
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Archives and disk images</source>
        <translation>Arquivos compactados e imagens de disco</translation>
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
        <translation>Outros</translation>
    </message>
    <message>
        <source>Safe junk: %1</source>
        <translation>Inútil seguro: %1</translation>
    </message>
    <message>
        <source>Recommended: %1</source>
        <translation>Recomendado: %1</translation>
    </message>
    <message>
        <source>Caution: %1</source>
        <translation>Cuidado: %1</translation>
    </message>
    <message>
        <source>%1, %2% of the folder above</source>
        <translation>%1, %2% da pasta acima</translation>
    </message>
    <message>
        <source>Last changed %1</source>
        <translation>Última alteração: %1</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message numerus="yes">
        <source>Clean interrupted: reclaimed %1 of disk space; %2 of %n targets were handled, the rest left untouched.</source>
        <comment>Clean interrupted: reclaimed %1 of disk space; %2 of %n target was handled, the rest left untouched.</comment>
        <translation>
            <numerusform>Limpeza interrompida: %1 de espaço em disco recuperados; %2 de %n alvo processados, o restante ficou intacto.</numerusform>
            <numerusform>Limpeza interrompida: %1 de espaço em disco recuperados; %2 de %n alvos processados, o restante ficou intacto.</numerusform>
        </translation>
    </message>
    <message>
        <source>✅ Clean Finished! Reclaimed %1 of disk space.</source>
        <translation>✅ Limpeza concluída! %1 de espaço em disco recuperados.</translation>
    </message>
    <message>
        <source>Not everything was cleaned: %1, %2.</source>
        <translation>Nem tudo foi limpo: %1, %2.</translation>
    </message>
    <message>
        <source>Master System &amp; Developer Cache Cleaner</source>
        <translation>Limpador do sistema e de caches de desenvolvimento</translation>
    </message>
    <message>
        <source>ADMINISTRATOR</source>
        <translation>ADMINISTRADOR</translation>
    </message>
    <message>
        <source>USER MODE</source>
        <translation>MODO USUÁRIO</translation>
    </message>
    <message>
        <source>Privilege Status: %1</source>
        <translation>Nível de privilégio: %1</translation>
    </message>
    <message>
        <source>Scan Analysis Complete (%1s)</source>
        <translation>Verificação concluída (%1 s)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Targets Count</source>
        <translation>Número de alvos</translation>
    </message>
    <message>
        <source>Reclaimable Size</source>
        <translation>Tamanho recuperável</translation>
    </message>
    <message>
        <source>TOTAL RECLAIMABLE</source>
        <translation>TOTAL RECUPERÁVEL</translation>
    </message>
    <message>
        <source>Only files changed more than %1 ago are offered.</source>
        <translation>Só são oferecidos arquivos alterados há mais de %1.</translation>
    </message>
    <message>
        <source>Excluded: %1.</source>
        <translation>Excluídos: %1.</translation>
    </message>
    <message>
        <source>Analyzing disk caches...</source>
        <translation>Analisando caches do disco...</translation>
    </message>
    <message>
        <source>No junk caches found. System is clean!</source>
        <translation>Nenhum cache inútil encontrado. O sistema está limpo!</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean (Recommended and Caution ones to the Recycle Bin) %1 across %n targets?</source>
        <comment>Are you sure you want to clean (Recommended and Caution ones to the Recycle Bin) %1 across %n target?</comment>
        <translation>
            <numerusform>Tem certeza de que deseja limpar %1 em %n alvo (Recomendado e Cuidado para a Lixeira)?</numerusform>
            <numerusform>Tem certeza de que deseja limpar %1 em %n alvos (Recomendado e Cuidado para a Lixeira)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to permanently delete %1 across %n targets?</source>
        <comment>Are you sure you want to permanently delete %1 across %n target?</comment>
        <translation>
            <numerusform>Tem certeza de que deseja excluir permanentemente %1 em %n alvo?</numerusform>
            <numerusform>Tem certeza de que deseja excluir permanentemente %1 em %n alvos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleanup cancelled by user.</source>
        <translation>Limpeza cancelada pelo usuário.</translation>
    </message>
    <message>
        <source>DRY-RUN SIMULATION</source>
        <translation>SIMULAÇÃO</translation>
    </message>
    <message>
        <source>CLEANUP TO THE RECYCLE BIN</source>
        <translation>LIMPEZA PARA A LIXEIRA</translation>
    </message>
    <message>
        <source>PERMANENT CLEANUP</source>
        <translation>LIMPEZA PERMANENTE</translation>
    </message>
    <message>
        <source>Executing %1...</source>
        <translation>Executando: %1...</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>Limpando...</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>Processando: %1</translation>
    </message>
    <message>
        <source>Please enter Y or N</source>
        <translation>Digite Y ou N</translation>
    </message>
    <message numerus="yes">
        <source>Includes %n Caution targets (review before answering):</source>
        <comment>Includes %n Caution target (review before answering):</comment>
        <translation>
            <numerusform>Inclui %n alvo de Cuidado (revise antes de responder):</numerusform>
            <numerusform>Inclui %n alvos de Cuidado (revise antes de responder):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left %n Caution targets alone (%1); name caution in --safety to clean them.</source>
        <comment>Left %n Caution target alone (%1); name caution in --safety to clean it.</comment>
        <translation>
            <numerusform>%n alvo de Cuidado deixado intacto (%1); indique caution em --safety para limpá-lo.</numerusform>
            <numerusform>%n alvos de Cuidado deixados intactos (%1); indique caution em --safety para limpá-los.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n targets (%1) to the Recycle Bin; they take their space until the bin is emptied.</source>
        <comment>Moved %n target (%1) to the Recycle Bin; it takes its space until the bin is emptied.</comment>
        <translation>
            <numerusform>%n alvo (%1) movido para a Lixeira; ele ocupa espaço até a Lixeira ser esvaziada.</numerusform>
            <numerusform>%n alvos (%1) movidos para a Lixeira; eles ocupam espaço até a Lixeira ser esvaziada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n targets skipped</source>
        <comment>%n target skipped</comment>
        <translation>
            <numerusform>%n alvo ignorado</numerusform>
            <numerusform>%n alvos ignorados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <comment>%n error</comment>
        <translation>
            <numerusform>%n erro</numerusform>
            <numerusform>%n erros</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::ProjectFoldersButton</name>
    <message>
        <source>Add a folder of projects</source>
        <translation>Adicionar uma pasta de projetos</translation>
    </message>
    <message>
        <source>Project folders…</source>
        <translation>Pastas de projetos…</translation>
    </message>
    <message>
        <source>Adds a folder to look for projects&apos; build output in, for this session, and scans again</source>
        <translation>Adiciona uma pasta onde procurar a saída de build dos projetos, nesta sessão, e verifica de novo</translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::SorvantaApp</name>
    <message>
        <source>Space Map</source>
        <translation>Mapa do disco</translation>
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
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Pick a drive</source>
        <translation>Escolha uma unidade</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Choose folder…</source>
        <translation>Escolher pasta…</translation>
    </message>
    <message>
        <source>Walk status</source>
        <translation>Status da medição</translation>
    </message>
    <message>
        <source>Where you are</source>
        <translation>Local atual</translation>
    </message>
    <message>
        <source>Show only this kind</source>
        <translation>Mostrar só este tipo</translation>
    </message>
    <message>
        <source>Kinds</source>
        <translation>Tipos</translation>
    </message>
    <message>
        <source>Every kind</source>
        <translation>Todos os tipos</translation>
    </message>
    <message>
        <source>Not changed for a year</source>
        <translation>Sem alterações há um ano</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>Maiores itens</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Proporção</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Itens</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>Show in Explorer</source>
        <translation>Mostrar no Explorador</translation>
    </message>
    <message>
        <source>Clean…</source>
        <translation>Limpar…</translation>
    </message>
    <message>
        <source>Move to Recycle Bin…</source>
        <translation>Mover para a Lixeira…</translation>
    </message>
    <message>
        <source>Legend and totals by kind</source>
        <translation>Legenda e totais por tipo</translation>
    </message>
    <message>
        <source>Measuring… %1 files, %2 — %3</source>
        <translation>Medindo… %1 arquivos, %2 — %3</translation>
    </message>
    <message>
        <source>%1 — %2 free of %3</source>
        <translation>%1 — %2 livres de %3</translation>
    </message>
    <message>
        <source>Measuring %1…</source>
        <translation>Medindo %1…</translation>
    </message>
    <message>
        <source>%1 in %2 files and %3 folders (%4 on disk)</source>
        <translation>%1 em %2 arquivos e %3 pastas (%4 no disco)</translation>
    </message>
    <message numerus="yes">
        <source>Access denied: %n folders, e.g. %1</source>
        <translation>
            <numerusform>Acesso negado: %n pasta, por exemplo %1</numerusform>
            <numerusform>Acesso negado: %n pastas, por exemplo %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleaning %1…</source>
        <translation>Limpando %1…</translation>
    </message>
    <message>
        <source>Cleaned: %1 freed</source>
        <translation>Limpo: %1 liberados</translation>
    </message>
    <message>
        <source>%1 stays: a protected folder (a drive, the profile, a known folder, the Windows or program folders) or what holds one never goes to the Recycle Bin from here.</source>
        <translation>%1 fica: uma pasta protegida (uma unidade, o perfil, uma pasta conhecida, as pastas do Windows ou de programas) ou o que contém uma nunca vai daqui para a Lixeira.</translation>
    </message>
    <message>
        <source>Move %1 (%2) to the Recycle Bin?</source>
        <translation>Mover %1 (%2) para a Lixeira?</translation>
    </message>
    <message>
        <source>Moved %1 to the Recycle Bin.</source>
        <translation>%1 movido para a Lixeira.</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin; left it in place: %2</source>
        <translation>Não foi possível mover %1 para a Lixeira; deixado no lugar: %2</translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::SpaceMapView</name>
    <message>
        <source>Space map</source>
        <translation>Mapa do disco</translation>
    </message>
    <message>
        <source>Tiles sized by the space each item takes; the list beside it holds the same items</source>
        <translation>Blocos dimensionados pelo espaço que cada item ocupa; a lista ao lado tem os mesmos itens</translation>
    </message>
    <message>
        <source>Pick a drive or a folder to see where its space went.</source>
        <translation>Escolha uma unidade ou pasta para ver onde foi parar o espaço.</translation>
    </message>
</context>
</TS>
