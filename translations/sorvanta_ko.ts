<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>AgeFilterBox</name>
    <message>
        <source>Any age</source>
        <translation>모든 기간</translation>
    </message>
    <message>
        <source>Older than 1 day</source>
        <translation>1일 이상 경과</translation>
    </message>
    <message>
        <source>Older than 1 week</source>
        <translation>1주 이상 경과</translation>
    </message>
    <message>
        <source>Older than 1 month</source>
        <translation>1개월 이상 경과</translation>
    </message>
    <message>
        <source>Age filter</source>
        <translation>기간 필터</translation>
    </message>
    <message>
        <source>Ages to offer</source>
        <translation>표시할 기간</translation>
    </message>
    <message>
        <source>Offer only files not changed within this time</source>
        <translation>이 기간 안에 변경되지 않은 파일만 표시합니다</translation>
    </message>
</context>
<context>
    <name>BoostTab</name>
    <message>
        <source>⚡ RUN ONE-CLICK GAME BOOST</source>
        <translation>⚡ 원클릭 게임 부스트 실행</translation>
    </message>
    <message>
        <source>Instantly trim background process RAM, flush GPU DirectX/NVIDIA/AMD shader caches, and reset network DNS for stutter-free gaming performance.</source>
        <translation>백그라운드 프로세스의 메모리를 즉시 줄이고, GPU의 DirectX/NVIDIA/AMD 셰이더 캐시를 비우고, 네트워크 DNS를 초기화하여 끊김 없는 게임 성능을 제공합니다.</translation>
    </message>
    <message>
        <source>🚀 GAME &amp; SYSTEM RAM BOOSTER</source>
        <translation>🚀 게임 및 시스템 메모리 부스터</translation>
    </message>
    <message>
        <source>Optimization diagnostics log</source>
        <translation>최적화 진단 로그</translation>
    </message>
    <message>
        <source>System Optimizer Ready.</source>
        <translation>시스템 최적화 준비 완료.</translation>
    </message>
    <message>
        <source>Click &apos;Run One-Click Game Boost&apos; to optimize RAM, GPU caches, and network latency.</source>
        <translation>&apos;원클릭 게임 부스트 실행&apos;을 클릭하여 메모리, GPU 캐시, 네트워크 지연 시간을 최적화하세요.</translation>
    </message>
    <message>
        <source>📋 Optimization Diagnostics Log</source>
        <translation>📋 최적화 진단 로그</translation>
    </message>
    <message>
        <source>System RAM Memory: %1 Used (%2%)</source>
        <translation>시스템 메모리: %1 사용 중 (%2%)</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>전체: %1</translation>
    </message>
    <message>
        <source>Available: %1</source>
        <translation>사용 가능: %1</translation>
    </message>
    <message>
        <source>⏳ Optimizing Performance...</source>
        <translation>⏳ 성능 최적화 중...</translation>
    </message>
    <message>
        <source>[BOOST] Starting Game Boost pipeline...</source>
        <translation>[BOOST] 게임 부스트를 시작하는 중...</translation>
    </message>
    <message>
        <source>[RAM] Trimmed memory across %1 active background processes.</source>
        <translation>[RAM] 백그라운드 프로세스 %1개의 메모리를 줄였습니다.</translation>
    </message>
    <message>
        <source>[RAM] Reclaimed %1 of physical RAM!</source>
        <translation>[RAM] 물리적 메모리 %1을(를) 확보했습니다!</translation>
    </message>
    <message>
        <source>[RAM] No measurable change in the physical RAM in use.</source>
        <translation>[RAM] 사용 중인 물리적 메모리에 눈에 띄는 변화가 없습니다.</translation>
    </message>
    <message>
        <source>[GPU] Cleared %1 of compiled GPU Shader Caches.</source>
        <translation>[GPU] 컴파일된 GPU 셰이더 캐시 %1을(를) 비웠습니다.</translation>
    </message>
    <message>
        <source>[NET] Flushed Windows DNS Resolver Cache successfully.</source>
        <translation>[NET] Windows DNS 확인자 캐시를 비웠습니다.</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>알 수 없는 이유</translation>
    </message>
    <message>
        <source>[NET] The DNS resolver cache was not flushed: %1.</source>
        <translation>[NET] DNS 확인자 캐시를 비우지 못했습니다: %1.</translation>
    </message>
    <message>
        <source>Last boost: the DNS flush failed (%1).</source>
        <translation>마지막 부스트: DNS 비우기 실패 (%1).</translation>
    </message>
    <message>
        <source>=== BOOST COMPLETE ===</source>
        <translation>=== 부스트 완료 ===</translation>
    </message>
    <message>
        <source>Total Space &amp; Memory Reclaimed: %1</source>
        <translation>확보한 공간 및 메모리 합계: %1</translation>
    </message>
</context>
<context>
    <name>TargetListModel</name>
    <message>
        <source>Total: %1 (%2)</source>
        <translation>전체: %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets</source>
        <comment>%Ln target</comment>
        <translation>
            <numerusform>대상 %Ln개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <comment>%Ln item</comment>
        <translation>
            <numerusform>항목 %Ln개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanerTab</name>
    <message>
        <source>🔎 Search targets by name, path, or extension...</source>
        <translation>🔎 이름, 경로 또는 확장명으로 대상 검색...</translation>
    </message>
    <message>
        <source>Search targets</source>
        <translation>대상 검색</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Safe &amp; Recommended Only</source>
        <translation>안전 및 권장만</translation>
    </message>
    <message>
        <source>Ticks every target the search shows</source>
        <translation>검색에 표시된 모든 대상을 선택합니다</translation>
    </message>
    <message>
        <source>Unticks every target the search shows</source>
        <translation>검색에 표시된 모든 대상을 선택 해제합니다</translation>
    </message>
    <message>
        <source>Ticks the Safe and Recommended targets the search shows and unticks its Caution ones</source>
        <translation>검색에 표시된 안전 및 권장 대상을 선택하고 주의 대상은 선택 해제합니다</translation>
    </message>
    <message>
        <source>No targets match “%1”</source>
        <translation>“%1”과(와) 일치하는 대상이 없습니다</translation>
    </message>
    <message>
        <source>Click &apos;Scan System&apos; to analyze system junk, developer caches, and browser storage.</source>
        <translation>&apos;시스템 검사&apos;를 클릭하여 시스템 정크 파일, 개발자 캐시, 브라우저 저장소를 분석하세요.</translation>
    </message>
</context>
<context>
    <name>CategoryView</name>
    <message>
        <source>Targets to clean</source>
        <translation>정리할 대상</translation>
    </message>
</context>
<context>
    <name>CleanProgressModal</name>
    <message>
        <source>Preparing operation...</source>
        <translation>작업을 준비하는 중...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Developed by @tovelbranck ↗</source>
        <translation>개발: @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Cleanup log</source>
        <translation>정리 로그</translation>
    </message>
    <message>
        <source>Processed %1/%2 | %3: %4</source>
        <translation>처리됨 %1/%2 | %3: %4</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <comment>%Ln item</comment>
        <translation>
            <numerusform>항목 %Ln개</numerusform>
        </translation>
    </message>
    <message>
        <source>Would free</source>
        <translation>확보 예정</translation>
    </message>
    <message>
        <source>Freed</source>
        <translation>확보됨</translation>
    </message>
    <message>
        <source> | In the Recycle Bin: %1</source>
        <translation> | 휴지통: %1</translation>
    </message>
    <message>
        <source>[WOULD CLEAN] %1</source>
        <translation>[정리 예정] %1</translation>
    </message>
    <message>
        <source>[RECYCLED] %1</source>
        <translation>[휴지통으로 이동] %1</translation>
    </message>
    <message>
        <source>[CLEAN] %1</source>
        <translation>[정리됨] %1</translation>
    </message>
    <message>
        <source>✅ Dry Run Complete</source>
        <translation>✅ 시험 실행 완료</translation>
    </message>
    <message>
        <source>Dry run: %1 would be freed; nothing was deleted</source>
        <translation>시험 실행: %1 확보 가능, 삭제된 항목 없음</translation>
    </message>
    <message>
        <source>=== SUMMARY ===</source>
        <translation>=== 요약 ===</translation>
    </message>
    <message>
        <source>Would be freed: %1 (dry run: nothing was deleted)</source>
        <translation>확보 예정: %1 (시험 실행: 삭제된 항목 없음)</translation>
    </message>
    <message>
        <source>✅ Cleanup Operation Complete!</source>
        <translation>✅ 정리 작업 완료!</translation>
    </message>
    <message>
        <source>Reclaimed %1 of disk space; %2 moved to the Recycle Bin.</source>
        <translation>디스크 공간 %1을(를) 확보했고 %2을(를) 휴지통으로 이동했습니다.</translation>
    </message>
    <message>
        <source>Successfully reclaimed %1 of disk space!</source>
        <translation>디스크 공간 %1을(를) 확보했습니다!</translation>
    </message>
    <message>
        <source>Total Space Reclaimed: %1</source>
        <translation>확보한 공간 합계: %1</translation>
    </message>
    <message>
        <source>Moved to the Recycle Bin: %1 (not freed until it is emptied)</source>
        <translation>휴지통으로 이동: %1 (휴지통을 비울 때까지 공간이 확보되지 않음)</translation>
    </message>
    <message>
        <source>Skipped/Locked items: %1</source>
        <translation>건너뛴/잠긴 항목: %1</translation>
    </message>
    <message>
        <source>[NOT RECYCLED] %1</source>
        <translation>[휴지통으로 이동 안 됨] %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>ConfirmEntry</name>
    <message>
        <source>Path: %1</source>
        <translation>경로: %1</translation>
    </message>
    <message>
        <source>, check before cleaning</source>
        <translation>, 정리하기 전에 확인하세요</translation>
    </message>
</context>
<context>
    <name>ConfirmList</name>
    <message>
        <source>Targets to be cleaned</source>
        <translation>정리할 대상 목록</translation>
    </message>
</context>
<context>
    <name>ConfirmModal</name>
    <message>
        <source>🧹 Confirm System Cleanup - Sorvanta Studio</source>
        <translation>🧹 시스템 정리 확인 - Sorvanta Studio</translation>
    </message>
    <message>
        <source>Move Recommended and Caution items to the Recycle Bin</source>
        <translation>권장 및 주의 항목을 휴지통으로 이동</translation>
    </message>
    <message>
        <source>I confirm and want to delete the selected items listed above.</source>
        <translation>위에 나열된 선택 항목을 삭제할 것을 확인합니다.</translation>
    </message>
    <message>
        <source>Cancel / Keep Files</source>
        <translation>취소 / 파일 유지</translation>
    </message>
    <message>
        <source>⚡ Clean Files Now</source>
        <translation>⚡ 지금 파일 정리</translation>
    </message>
    <message>
        <source>🧹 Confirm System Cleanup</source>
        <translation>🧹 시스템 정리 확인</translation>
    </message>
    <message>
        <source>Developed by @tovelbranck ↗</source>
        <translation>개발: @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Ready to free up %1 of disk space</source>
        <translation>디스크 공간 %1 확보 준비 완료</translation>
    </message>
    <message numerus="yes">
        <source>You have selected %Ln targets for cleanup. </source>
        <comment>You have selected %Ln target for cleanup. </comment>
        <translation>
            <numerusform>정리할 대상 %Ln개를 선택했습니다. </numerusform>
        </translation>
    </message>
    <message>
        <source>The Safe ones will be deleted from your computer; the Recommended and Caution ones (%1) go to the Recycle Bin, where they take their space until it is emptied.</source>
        <translation>안전 대상은 컴퓨터에서 삭제되고, 권장 및 주의 대상(%1)은 휴지통으로 이동하며 휴지통을 비울 때까지 공간을 차지합니다.</translation>
    </message>
    <message>
        <source>The files listed below will be safely deleted from your computer.</source>
        <translation>아래에 나열된 파일이 컴퓨터에서 안전하게 삭제됩니다.</translation>
    </message>
    <message>
        <source> (Includes custom app leftover folders selected by you).</source>
        <translation> (직접 선택한 사용자 지정 앱 잔여 폴더 포함).</translation>
    </message>
</context>
<context>
    <name>CreditButton</name>
    <message>
        <source>Opens %1 in the browser</source>
        <translation>브라우저에서 %1 열기</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>%1&apos;s Chromium disk cache, recognised by the files Chromium writes for it. Made again as the app needs it.</source>
        <translation>%1의 Chromium 디스크 캐시로, Chromium이 기록하는 파일로 식별됩니다. 앱이 필요할 때 다시 만듭니다.</translation>
    </message>
    <message>
        <source>Crash reports (memory dumps) Crashpad saved for %1.</source>
        <translation>Crashpad가 %1에 대해 저장한 크래시 보고서(메모리 덤프).</translation>
    </message>
    <message>
        <source>Spotify Offline Cache &amp; Data</source>
        <translation>Spotify 오프라인 캐시 및 데이터</translation>
    </message>
    <message>
        <source>Cached songs and audio streams from Spotify.</source>
        <translation>Spotify에 캐시된 노래와 오디오 스트림.</translation>
    </message>
    <message>
        <source>Discord Media &amp; GPU Cache</source>
        <translation>Discord 미디어 및 GPU 캐시</translation>
    </message>
    <message>
        <source>Discord app media cache and Electron runtime cache.</source>
        <translation>Discord 앱 미디어 캐시와 Electron 런타임 캐시.</translation>
    </message>
    <message>
        <source>Slack App Cache</source>
        <translation>Slack 앱 캐시</translation>
    </message>
    <message>
        <source>Slack webview assets and image cache.</source>
        <translation>Slack 웹뷰 자산과 이미지 캐시.</translation>
    </message>
    <message>
        <source>Thunderbird Cache</source>
        <translation>Thunderbird 캐시</translation>
    </message>
    <message>
        <source>Web content Thunderbird downloaded for messages and its pages, and the scripts it compiled to start faster. Mail stays in the profile.</source>
        <translation>Thunderbird가 메시지와 그 페이지를 위해 다운로드한 웹 콘텐츠와 더 빨리 시작하도록 컴파일한 스크립트. 메일은 프로필에 그대로 남습니다.</translation>
    </message>
    <message>
        <source>Flatpak App Caches</source>
        <translation>Flatpak 앱 캐시</translation>
    </message>
    <message>
        <source>The cache folder of each Flatpak app. Apps make their caches again; one that keeps media for offline use downloads it again.</source>
        <translation>각 Flatpak 앱의 캐시 폴더. 앱이 캐시를 다시 만들며, 오프라인용 미디어를 보관하는 앱은 다시 다운로드합니다.</translation>
    </message>
    <message>
        <source>Snap App Caches</source>
        <translation>Snap 앱 캐시</translation>
    </message>
    <message>
        <source>The cache folder of each snap. Apps make their caches again; one that keeps media for offline use downloads it again.</source>
        <translation>각 snap의 캐시 폴더. 앱이 캐시를 다시 만들며, 오프라인용 미디어를 보관하는 앱은 다시 다운로드합니다.</translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation>Google Chrome 캐시</translation>
    </message>
    <message>
        <source>Google Chrome web cache, script bytecode cache, and GPU shader cache.</source>
        <translation>Google Chrome 웹 캐시, 스크립트 바이트코드 캐시, GPU 셰이더 캐시.</translation>
    </message>
    <message>
        <source>Chromium Cache</source>
        <translation>Chromium 캐시</translation>
    </message>
    <message>
        <source>Chromium web cache, script bytecode cache, and GPU shader cache.</source>
        <translation>Chromium 웹 캐시, 스크립트 바이트코드 캐시, GPU 셰이더 캐시.</translation>
    </message>
    <message>
        <source>Microsoft Edge Cache</source>
        <translation>Microsoft Edge 캐시</translation>
    </message>
    <message>
        <source>Microsoft Edge browser HTTP cache, script cache, and shader cache.</source>
        <translation>Microsoft Edge 브라우저 HTTP 캐시, 스크립트 캐시, 셰이더 캐시.</translation>
    </message>
    <message>
        <source>Mozilla Firefox Cache</source>
        <translation>Mozilla Firefox 캐시</translation>
    </message>
    <message>
        <source>Mozilla Firefox offline web cache and media cache files.</source>
        <translation>Mozilla Firefox 오프라인 웹 캐시와 미디어 캐시 파일.</translation>
    </message>
    <message>
        <source>Mozilla Firefox Startup Cache</source>
        <translation>Mozilla Firefox 시작 캐시</translation>
    </message>
    <message>
        <source>Scripts and interface files Firefox compiled to start faster. Made again on its next start.</source>
        <translation>Firefox가 더 빨리 시작하도록 컴파일한 스크립트와 인터페이스 파일. 다음 시작 시 다시 만들어집니다.</translation>
    </message>
    <message>
        <source>Brave Browser Cache</source>
        <translation>Brave 브라우저 캐시</translation>
    </message>
    <message>
        <source>Brave privacy browser disk cache and V8 JS code cache.</source>
        <translation>Brave 개인 정보 보호 브라우저의 디스크 캐시와 V8 JS 코드 캐시.</translation>
    </message>
    <message>
        <source>Vivaldi Browser Cache</source>
        <translation>Vivaldi 브라우저 캐시</translation>
    </message>
    <message>
        <source>Vivaldi web browser cache data.</source>
        <translation>Vivaldi 웹 브라우저 캐시 데이터.</translation>
    </message>
    <message>
        <source>NPM Package Cache</source>
        <translation>NPM 패키지 캐시</translation>
    </message>
    <message>
        <source>Downloaded NPM packages and tarballs. Automatically re-downloaded when npm install runs.</source>
        <translation>다운로드한 NPM 패키지와 tarball. npm install 실행 시 자동으로 다시 다운로드됩니다.</translation>
    </message>
    <message>
        <source>Yarn Cache</source>
        <translation>Yarn 캐시</translation>
    </message>
    <message>
        <source>Yarn package manager cached tarballs and metadata.</source>
        <translation>Yarn 패키지 관리자가 캐시한 tarball과 메타데이터.</translation>
    </message>
    <message>
        <source>PNPM Cache Store</source>
        <translation>PNPM 캐시 저장소</translation>
    </message>
    <message>
        <source>PNPM global package content addressable store.</source>
        <translation>PNPM 전역 콘텐츠 주소 지정 패키지 저장소.</translation>
    </message>
    <message>
        <source>Python Pip Wheel Cache</source>
        <translation>Python Pip Wheel 캐시</translation>
    </message>
    <message>
        <source>Cached Python wheels and PyPI HTTP download cache.</source>
        <translation>캐시된 Python wheel과 PyPI HTTP 다운로드 캐시.</translation>
    </message>
    <message>
        <source>Poetry &amp; UV Cache</source>
        <translation>Poetry 및 UV 캐시</translation>
    </message>
    <message>
        <source>Poetry virtual environment artifact cache and UV fast-pip package cache.</source>
        <translation>Poetry 가상 환경 아티팩트 캐시와 UV(빠른 pip) 패키지 캐시.</translation>
    </message>
    <message>
        <source>Gradle Build &amp; Dependency Cache</source>
        <translation>Gradle 빌드 및 종속성 캐시</translation>
    </message>
    <message>
        <source>Downloaded Gradle JARs, transformed classes, and daemon build logs.</source>
        <translation>다운로드한 Gradle JAR, 변환된 클래스, 데몬 빌드 로그.</translation>
    </message>
    <message>
        <source>Maven Local Build Cache</source>
        <translation>Maven 로컬 빌드 캐시</translation>
    </message>
    <message>
        <source>Maven local repository: downloaded dependencies, and the builds of your own projects that mvn install put there. Dependencies download again on the next build; your own builds must be built again.</source>
        <translation>Maven 로컬 저장소: 다운로드한 종속성과 mvn install로 넣은 내 프로젝트의 빌드. 종속성은 다음 빌드 때 다시 다운로드되지만 내 빌드는 다시 빌드해야 합니다.</translation>
    </message>
    <message>
        <source>Rust Cargo Registry Cache</source>
        <translation>Rust Cargo 레지스트리 캐시</translation>
    </message>
    <message>
        <source>Rust cargo downloaded crate source archives and git index databases.</source>
        <translation>Rust cargo가 다운로드한 crate 소스 아카이브와 git 인덱스 데이터베이스.</translation>
    </message>
    <message>
        <source>Go Build Cache</source>
        <translation>Go 빌드 캐시</translation>
    </message>
    <message>
        <source>Compiled Go object files, packages, and module download archives.</source>
        <translation>컴파일된 Go 개체 파일, 패키지, 모듈 다운로드 아카이브.</translation>
    </message>
    <message>
        <source>VS Code Caches</source>
        <translation>VS Code 캐시</translation>
    </message>
    <message>
        <source>VS Code web cache, compiled code of past versions, and downloaded extension packages.</source>
        <translation>VS Code 웹 캐시, 이전 버전의 컴파일된 코드, 다운로드한 확장 패키지.</translation>
    </message>
    <message>
        <source>JetBrains System Caches</source>
        <translation>JetBrains 시스템 캐시</translation>
    </message>
    <message>
        <source>Indexes, logs and temporary files of each IntelliJ, PyCharm and other JetBrains IDE version. Projects are indexed again when next opened.</source>
        <translation>IntelliJ, PyCharm 등 JetBrains IDE 각 버전의 인덱스, 로그, 임시 파일. 프로젝트를 다음에 열 때 다시 인덱싱됩니다.</translation>
    </message>
    <message>
        <source>File system caches of each IntelliJ, PyCharm and other JetBrains IDE version. They hold the file contents of the IDE&apos;s Local History too, which is lost with them.</source>
        <translation>IntelliJ, PyCharm 등 JetBrains IDE 각 버전의 파일 시스템 캐시. IDE 로컬 기록의 파일 내용도 들어 있어 함께 사라집니다.</translation>
    </message>
    <message>
        <source>NuGet Global Packages</source>
        <translation>NuGet 전역 패키지</translation>
    </message>
    <message>
        <source>Extracted NuGet packages used by .NET builds. Restored again by the next dotnet restore.</source>
        <translation>.NET 빌드에 사용되는 압축 해제된 NuGet 패키지. 다음 dotnet restore 때 다시 복원됩니다.</translation>
    </message>
    <message>
        <source>NuGet HTTP Cache</source>
        <translation>NuGet HTTP 캐시</translation>
    </message>
    <message>
        <source>Downloaded NuGet package files and feed responses.</source>
        <translation>다운로드한 NuGet 패키지 파일과 피드 응답.</translation>
    </message>
    <message>
        <source>Bun Install Cache</source>
        <translation>Bun 설치 캐시</translation>
    </message>
    <message>
        <source>Packages downloaded by bun install. Bun hard-links them into projects, so the size shown counts files that projects may share; deleting the cache frees only what no project links to.</source>
        <translation>bun install로 다운로드한 패키지. Bun은 이를 프로젝트에 하드 링크하므로 표시된 크기에는 프로젝트가 공유할 수 있는 파일이 포함됩니다. 캐시를 삭제하면 어떤 프로젝트도 링크하지 않은 부분만 확보됩니다.</translation>
    </message>
    <message>
        <source>Deno Module Cache</source>
        <translation>Deno 모듈 캐시</translation>
    </message>
    <message>
        <source>Remote modules, npm packages and compiled code cached by Deno.</source>
        <translation>Deno가 캐시한 원격 모듈, npm 패키지, 컴파일된 코드.</translation>
    </message>
    <message>
        <source>Test Automation Browsers</source>
        <translation>테스트 자동화 브라우저</translation>
    </message>
    <message>
        <source>Browser builds downloaded by Playwright and Puppeteer. Downloaded again on the next install.</source>
        <translation>Playwright와 Puppeteer가 다운로드한 브라우저 빌드. 다음 설치 때 다시 다운로드됩니다.</translation>
    </message>
    <message>
        <source>Cypress Binary Cache</source>
        <translation>Cypress 바이너리 캐시</translation>
    </message>
    <message>
        <source>Cypress test runner binaries for every installed version.</source>
        <translation>설치된 모든 버전의 Cypress 테스트 러너 바이너리.</translation>
    </message>
    <message>
        <source>Electron Download Cache</source>
        <translation>Electron 다운로드 캐시</translation>
    </message>
    <message>
        <source>Electron release archives downloaded for builds and installs.</source>
        <translation>빌드와 설치를 위해 다운로드한 Electron 릴리스 아카이브.</translation>
    </message>
    <message>
        <source>node-gyp Headers Cache</source>
        <translation>node-gyp 헤더 캐시</translation>
    </message>
    <message>
        <source>Node.js headers downloaded to build native addons.</source>
        <translation>네이티브 애드온 빌드를 위해 다운로드한 Node.js 헤더.</translation>
    </message>
    <message>
        <source>ccache Compiler Cache</source>
        <translation>ccache 컴파일러 캐시</translation>
    </message>
    <message>
        <source>Cached C and C++ compiler outputs. Builds run slower until it fills again.</source>
        <translation>캐시된 C 및 C++ 컴파일러 출력. 다시 채워질 때까지 빌드가 느려집니다.</translation>
    </message>
    <message>
        <source>Composer Cache</source>
        <translation>Composer 캐시</translation>
    </message>
    <message>
        <source>PHP packages and metadata downloaded by Composer.</source>
        <translation>Composer가 다운로드한 PHP 패키지와 메타데이터.</translation>
    </message>
    <message>
        <source>Thumbnail Cache</source>
        <translation>미리 보기 사진 캐시</translation>
    </message>
    <message>
        <source>Cached previews of images and documents made by file managers. Made again when needed.</source>
        <translation>파일 관리자가 만든 이미지와 문서의 미리 보기. 필요할 때 다시 만들어집니다.</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <translation>글꼴 캐시</translation>
    </message>
    <message>
        <source>Lists of the fonts in your font folders that fontconfig keeps so programs start faster. Made again when a program next looks for fonts.</source>
        <translation>프로그램이 더 빨리 시작하도록 fontconfig가 보관하는 글꼴 폴더의 글꼴 목록. 프로그램이 다음에 글꼴을 찾을 때 다시 만들어집니다.</translation>
    </message>
    <message>
        <source>Colour Conversion Cache</source>
        <translation>색 변환 캐시</translation>
    </message>
    <message>
        <source>The fastest pixel format conversions babl measured for GIMP and GEGL. Measured again when needed.</source>
        <translation>babl이 GIMP와 GEGL을 위해 측정한 가장 빠른 픽셀 형식 변환. 필요할 때 다시 측정됩니다.</translation>
    </message>
    <message>
        <source>dconf Change Flag</source>
        <translation>dconf 변경 플래그</translation>
    </message>
    <message>
        <source>The file dconf marks when settings change, kept in the cache folder when there is no runtime folder. Your settings are kept elsewhere and stay.</source>
        <translation>설정이 바뀔 때 dconf가 표시하는 파일로, 런타임 폴더가 없을 때 캐시 폴더에 보관됩니다. 설정 자체는 다른 곳에 저장되어 그대로 남습니다.</translation>
    </message>
    <message>
        <source>Files and folders you moved to the Trash, waiting to be permanently deleted.</source>
        <translation>휴지통으로 옮겨져 영구 삭제를 기다리는 파일과 폴더.</translation>
    </message>
    <message>
        <source>APT Package Downloads</source>
        <translation>APT 패키지 다운로드</translation>
    </message>
    <message>
        <source>Package files downloaded by apt for installs and upgrades already done.</source>
        <translation>이미 완료된 설치와 업그레이드를 위해 apt가 다운로드한 패키지 파일.</translation>
    </message>
    <message>
        <source>systemd Core Dumps</source>
        <translation>systemd 코어 덤프</translation>
    </message>
    <message>
        <source>Memory images of crashed programs kept by systemd-coredump for debugging.</source>
        <translation>디버깅을 위해 systemd-coredump가 보관하는 충돌한 프로그램의 메모리 이미지.</translation>
    </message>
    <message>
        <source>NVIDIA OpenGL &amp; Vulkan Cache</source>
        <translation>NVIDIA OpenGL 및 Vulkan 캐시</translation>
    </message>
    <message>
        <source>Compiled OpenGL, Vulkan, and CUDA compute shader cache.</source>
        <translation>컴파일된 OpenGL, Vulkan, CUDA 컴퓨팅 셰이더 캐시.</translation>
    </message>
    <message>
        <source>Mesa Shader Cache</source>
        <translation>Mesa 셰이더 캐시</translation>
    </message>
    <message>
        <source>Compiled OpenGL and Vulkan shaders of the Mesa drivers (AMD, Intel and others). Games recompile them on their next start.</source>
        <translation>Mesa 드라이버(AMD, Intel 등)의 컴파일된 OpenGL 및 Vulkan 셰이더. 게임이 다음 시작 시 다시 컴파일합니다.</translation>
    </message>
    <message>
        <source>Steam Shader Pre-Caching</source>
        <translation>Steam 셰이더 사전 캐싱</translation>
    </message>
    <message>
        <source>Shaders Steam compiled or downloaded for each game. Games recompile them on their next start.</source>
        <translation>Steam이 각 게임용으로 컴파일하거나 다운로드한 셰이더. 게임이 다음 시작 시 다시 컴파일합니다.</translation>
    </message>
    <message>
        <source>Opera Browser Cache</source>
        <translation>Opera 브라우저 캐시</translation>
    </message>
    <message>
        <source>Opera web browser cache and asset storage.</source>
        <translation>Opera 웹 브라우저 캐시와 자산 저장소.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Google Chrome profile. Chrome fills them again as pages are visited.</source>
        <translation>모든 Google Chrome 프로필의 웹, 스크립트, GPU 셰이더 캐시. 페이지를 방문하면 Chrome이 다시 채웁니다.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Google Chrome profiles. Rebuilt or downloaded again as Chrome needs them.</source>
        <translation>모든 Google Chrome 프로필이 공유하는 GPU 셰이더 캐시와 다운로드한 구성 요소 업데이트. Chrome이 필요할 때 다시 만들거나 다운로드합니다.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Microsoft Edge profile. Edge fills them again as pages are visited.</source>
        <translation>모든 Microsoft Edge 프로필의 웹, 스크립트, GPU 셰이더 캐시. 페이지를 방문하면 Edge가 다시 채웁니다.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Microsoft Edge profiles. Rebuilt or downloaded again as Edge needs them.</source>
        <translation>모든 Microsoft Edge 프로필이 공유하는 GPU 셰이더 캐시와 다운로드한 구성 요소 업데이트. Edge가 필요할 때 다시 만들거나 다운로드합니다.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Brave profile. Brave fills them again as pages are visited.</source>
        <translation>모든 Brave 프로필의 웹, 스크립트, GPU 셰이더 캐시. 페이지를 방문하면 Brave가 다시 채웁니다.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Brave profiles. Rebuilt or downloaded again as Brave needs them.</source>
        <translation>모든 Brave 프로필이 공유하는 GPU 셰이더 캐시와 다운로드한 구성 요소 업데이트. Brave가 필요할 때 다시 만들거나 다운로드합니다.</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Vivaldi profile. Vivaldi fills them again as pages are visited.</source>
        <translation>모든 Vivaldi 프로필의 웹, 스크립트, GPU 셰이더 캐시. 페이지를 방문하면 Vivaldi가 다시 채웁니다.</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Vivaldi profiles. Rebuilt or downloaded again as Vivaldi needs them.</source>
        <translation>모든 Vivaldi 프로필이 공유하는 GPU 셰이더 캐시와 다운로드한 구성 요소 업데이트. Vivaldi가 필요할 때 다시 만들거나 다운로드합니다.</translation>
    </message>
    <message>
        <source>VS Code Workspace Storage &amp; Cache</source>
        <translation>VS Code 작업 영역 저장소 및 캐시</translation>
    </message>
    <message>
        <source>What VS Code and its extensions keep for each folder or workspace opened: open editors, layout, extension data and chat sessions. Every workspace starts afresh without it.</source>
        <translation>VS Code와 확장이 연 폴더나 작업 영역마다 보관하는 내용: 열린 편집기, 레이아웃, 확장 데이터, 채팅 세션. 이것이 없으면 모든 작업 영역이 처음 상태로 시작합니다.</translation>
    </message>
    <message>
        <source>VS Code web cache, compiled code of past versions, and extension caches. Made again as VS Code needs them.</source>
        <translation>VS Code 웹 캐시, 이전 버전의 컴파일된 코드, 확장 캐시. VS Code가 필요할 때 다시 만듭니다.</translation>
    </message>
    <message>
        <source>Indexes, logs and temporary files of each IntelliJ, PyCharm and Android Studio version. Projects are indexed again when next opened.</source>
        <translation>IntelliJ, PyCharm, Android Studio 각 버전의 인덱스, 로그, 임시 파일. 프로젝트를 다음에 열 때 다시 인덱싱됩니다.</translation>
    </message>
    <message>
        <source>File system caches of each IntelliJ, PyCharm and Android Studio version. They hold the file contents of the IDE&apos;s Local History too, which is lost with them.</source>
        <translation>IntelliJ, PyCharm, Android Studio 각 버전의 파일 시스템 캐시. IDE 로컬 기록의 파일 내용도 들어 있어 함께 사라집니다.</translation>
    </message>
    <message>
        <source>NuGet HTTP &amp; Plugin Cache</source>
        <translation>NuGet HTTP 및 플러그 인 캐시</translation>
    </message>
    <message>
        <source>Downloaded NuGet package files and plugin query results. Downloaded again when a restore needs them.</source>
        <translation>다운로드한 NuGet 패키지 파일과 플러그 인 쿼리 결과. 복원에 필요할 때 다시 다운로드됩니다.</translation>
    </message>
    <message>
        <source>Every NuGet package restored on this machine, unpacked. Each .NET project downloads its packages again on its next restore.</source>
        <translation>이 컴퓨터에서 복원된 모든 NuGet 패키지(압축 해제됨). 각 .NET 프로젝트가 다음 복원 때 패키지를 다시 다운로드합니다.</translation>
    </message>
    <message>
        <source>Packages downloaded by bun install. Downloaded again when bun install next runs.</source>
        <translation>bun install로 다운로드한 패키지. 다음에 bun install을 실행하면 다시 다운로드됩니다.</translation>
    </message>
    <message>
        <source>Remote modules, npm packages and compiled code cached by Deno. Downloaded and compiled again on the next run.</source>
        <translation>Deno가 캐시한 원격 모듈, npm 패키지, 컴파일된 코드. 다음 실행 시 다시 다운로드하고 컴파일합니다.</translation>
    </message>
    <message>
        <source>Composer Package Cache</source>
        <translation>Composer 패키지 캐시</translation>
    </message>
    <message>
        <source>PHP package archives and repository metadata cached by Composer. Downloaded again on the next install.</source>
        <translation>Composer가 캐시한 PHP 패키지 아카이브와 저장소 메타데이터. 다음 설치 때 다시 다운로드됩니다.</translation>
    </message>
    <message>
        <source>Node.js headers and libraries downloaded to build native addons. Downloaded again at the next native build.</source>
        <translation>네이티브 애드온 빌드를 위해 다운로드한 Node.js 헤더와 라이브러리. 다음 네이티브 빌드 때 다시 다운로드됩니다.</translation>
    </message>
    <message>
        <source>Electron release archives downloaded by npm installs. Downloaded again when needed.</source>
        <translation>npm install이 다운로드한 Electron 릴리스 아카이브. 필요할 때 다시 다운로드됩니다.</translation>
    </message>
    <message>
        <source>Playwright Test Browsers</source>
        <translation>Playwright 테스트 브라우저</translation>
    </message>
    <message>
        <source>Browser builds downloaded by playwright install. Tests cannot start until they are installed again.</source>
        <translation>playwright install로 다운로드한 브라우저 빌드. 다시 설치할 때까지 테스트를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Puppeteer Test Browsers</source>
        <translation>Puppeteer 테스트 브라우저</translation>
    </message>
    <message>
        <source>Chrome and Firefox builds downloaded for Puppeteer. Scripts cannot start them until they are installed again.</source>
        <translation>Puppeteer용으로 다운로드한 Chrome 및 Firefox 빌드. 다시 설치할 때까지 스크립트에서 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cypress app versions downloaded for test projects. Each project needs cypress install before its next run.</source>
        <translation>테스트 프로젝트용으로 다운로드한 Cypress 앱 버전. 각 프로젝트는 다음 실행 전에 cypress install이 필요합니다.</translation>
    </message>
    <message>
        <source>Gradle Wrapper Distributions</source>
        <translation>Gradle Wrapper 배포판</translation>
    </message>
    <message>
        <source>Whole Gradle versions downloaded by gradlew. Each project downloads its version again on its next build.</source>
        <translation>gradlew가 다운로드한 Gradle 전체 버전. 각 프로젝트가 다음 빌드 때 해당 버전을 다시 다운로드합니다.</translation>
    </message>
    <message>
        <source>NVIDIA DirectX Shader Cache</source>
        <translation>NVIDIA DirectX 셰이더 캐시</translation>
    </message>
    <message>
        <source>Compiled DirectX shader cache for NVIDIA GeForce GPUs. Automatically re-compiled by games as needed.</source>
        <translation>NVIDIA GeForce GPU용 컴파일된 DirectX 셰이더 캐시. 게임이 필요할 때 자동으로 다시 컴파일합니다.</translation>
    </message>
    <message>
        <source>AMD Radeon Shader Cache</source>
        <translation>AMD Radeon 셰이더 캐시</translation>
    </message>
    <message>
        <source>Compiled DirectX, OpenGL, and Vulkan shader pipeline caches for AMD Radeon graphics.</source>
        <translation>AMD Radeon 그래픽용 컴파일된 DirectX, OpenGL, Vulkan 셰이더 파이프라인 캐시.</translation>
    </message>
    <message>
        <source>DirectX D3D Shader Cache</source>
        <translation>DirectX D3D 셰이더 캐시</translation>
    </message>
    <message>
        <source>Universal Windows DirectX 11/12 graphics pipeline compiled shader cache.</source>
        <translation>Windows 공용 DirectX 11/12 그래픽 파이프라인의 컴파일된 셰이더 캐시.</translation>
    </message>
    <message>
        <source>Intel Arc &amp; HD Graphics Shader Cache</source>
        <translation>Intel Arc 및 HD Graphics 셰이더 캐시</translation>
    </message>
    <message>
        <source>Compiled shader cache for Intel Arc and Iris Xe graphics processors.</source>
        <translation>Intel Arc 및 Iris Xe 그래픽 프로세서용 컴파일된 셰이더 캐시.</translation>
    </message>
    <message>
        <source>User Temporary Files</source>
        <translation>사용자 임시 파일</translation>
    </message>
    <message>
        <source>Temporary files created by running applications. Safe to remove.</source>
        <translation>실행 중인 응용 프로그램이 만든 임시 파일. 안전하게 제거할 수 있습니다.</translation>
    </message>
    <message>
        <source>Windows System Temp</source>
        <translation>Windows 시스템 임시 파일</translation>
    </message>
    <message>
        <source>System-level temporary files created by Windows OS services.</source>
        <translation>Windows 서비스가 만든 시스템 수준 임시 파일.</translation>
    </message>
    <message>
        <source>Windows Crash Dumps &amp; WER</source>
        <translation>Windows 크래시 덤프 및 오류 보고</translation>
    </message>
    <message>
        <source>Memory dump files (.dmp) and error reporting diagnostics generated during app crashes.</source>
        <translation>앱 충돌 시 생성된 메모리 덤프 파일(.dmp)과 오류 보고 진단 데이터.</translation>
    </message>
    <message>
        <source>Windows Update Download Cache</source>
        <translation>Windows 업데이트 다운로드 캐시</translation>
    </message>
    <message>
        <source>Downloaded installation packages for Windows Updates already installed.</source>
        <translation>이미 설치된 Windows 업데이트의 다운로드한 설치 패키지.</translation>
    </message>
    <message>
        <source>Windows Prefetch Cache</source>
        <translation>Windows 프리페치 캐시</translation>
    </message>
    <message>
        <source>Prefetch data used to speed up application launch times. Cleaning can free space but apps may launch slightly slower initially.</source>
        <translation>응용 프로그램 실행 속도를 높이는 데 쓰이는 프리페치 데이터. 정리하면 공간이 확보되지만 처음에는 앱 실행이 약간 느려질 수 있습니다.</translation>
    </message>
    <message>
        <source>Windows System Logs &amp; Setup Diagnostics</source>
        <translation>Windows 시스템 로그 및 설치 진단</translation>
    </message>
    <message>
        <source>Diagnostic logs and installation history reports.</source>
        <translation>진단 로그와 설치 기록 보고서.</translation>
    </message>
    <message>
        <source>Windows Thumbnail &amp; Icon Cache</source>
        <translation>Windows 미리 보기 사진 및 아이콘 캐시</translation>
    </message>
    <message>
        <source>Cached image and document thumbnail database files (thumbcache_*.db).</source>
        <translation>캐시된 이미지 및 문서 미리 보기 사진 데이터베이스 파일(thumbcache_*.db).</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>휴지통</translation>
    </message>
    <message>
        <source>Deleted files stored in the Windows Recycle Bin waiting to be permanently purged.</source>
        <translation>Windows 휴지통에 보관되어 영구 삭제를 기다리는 삭제된 파일.</translation>
    </message>
    <message>
        <source>Scanning Cleaning Rules...</source>
        <translation>정리 규칙 검사 중...</translation>
    </message>
    <message>
        <source>Scanning Developer &amp; Build Caches...</source>
        <translation>개발자 및 빌드 캐시 검사 중...</translation>
    </message>
    <message>
        <source>Scanning System Junk &amp; Prefetch...</source>
        <translation>시스템 정크 파일 및 프리페치 검사 중...</translation>
    </message>
    <message>
        <source>Scanning Web Browser Caches...</source>
        <translation>웹 브라우저 캐시 검사 중...</translation>
    </message>
    <message>
        <source>Scanning Application Leftovers...</source>
        <translation>응용 프로그램 잔여 파일 검사 중...</translation>
    </message>
    <message>
        <source>Scanning GPU Shader Caches...</source>
        <translation>GPU 셰이더 캐시 검사 중...</translation>
    </message>
    <message>
        <source>Scanning Suspicious Temp Executables...</source>
        <translation>의심스러운 임시 실행 파일 검사 중...</translation>
    </message>
    <message>
        <source>Microsoft Teams Cache</source>
        <translation>Microsoft Teams 캐시</translation>
    </message>
    <message>
        <source>Microsoft Teams call logs, avatar cache, and temporary data.</source>
        <translation>Microsoft Teams 통화 로그, 아바타 캐시, 임시 데이터.</translation>
    </message>
    <message>
        <source>Zoom Meeting Logs &amp; Temp</source>
        <translation>Zoom 회의 로그 및 임시 파일</translation>
    </message>
    <message>
        <source>Zoom video conferencing log files.</source>
        <translation>Zoom 화상 회의 로그 파일.</translation>
    </message>
    <message>
        <source>Temp Binary/Script: %1</source>
        <translation>임시 바이너리/스크립트: %1</translation>
    </message>
    <message>
        <source>Standalone executable or script file (%1) dropped in Temporary directory. Usually leftover installer binaries or unwanted dropped scripts.</source>
        <translation>임시 디렉터리에 놓인 독립 실행 파일 또는 스크립트 파일(%1). 보통 남은 설치 프로그램이나 원치 않는 스크립트입니다.</translation>
    </message>
    <message>
        <source>Temp Dropped Executable Folder: %1</source>
        <translation>실행 파일이 든 임시 폴더: %1</translation>
    </message>
    <message>
        <source>Temporary folder containing executable binaries (%1+ files). Safe to purge.</source>
        <translation>실행 바이너리(%1개 이상의 파일)가 든 임시 폴더. 안전하게 제거할 수 있습니다.</translation>
    </message>
    <message>
        <source>Orphaned AppData: %1</source>
        <translation>남겨진 AppData: %1</translation>
    </message>
    <message>
        <source>Orphaned AppData directory from uninstalled application &apos;%1&apos;. No matching installed app found in Windows Registry. It holds only caches, logs and temporary files, none changed for %2 days, and no installed program names it.</source>
        <translation>제거된 응용 프로그램 &apos;%1&apos;의 남겨진 AppData 디렉터리. Windows 레지스트리에 일치하는 설치된 앱이 없습니다. 캐시, 로그, 임시 파일만 들어 있고 %2일 동안 변경되지 않았으며 이를 가리키는 설치된 프로그램이 없습니다.</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>안전</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>권장</translation>
    </message>
    <message>
        <source>Caution</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>Developer Caches</source>
        <translation>개발자 캐시</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>시스템 정크 파일</translation>
    </message>
    <message>
        <source>Browser Caches</source>
        <translation>브라우저 캐시</translation>
    </message>
    <message>
        <source>App Leftovers &amp; Logs</source>
        <translation>앱 잔여 파일 및 로그</translation>
    </message>
    <message>
        <source>Suspicious Temp Executables</source>
        <translation>의심스러운 임시 실행 파일</translation>
    </message>
    <message>
        <source>Custom Targets</source>
        <translation>사용자 지정 대상</translation>
    </message>
    <message>
        <source>Initializing system detectors...</source>
        <translation>시스템 감지기 초기화 중...</translation>
    </message>
    <message>
        <source>Scan completed!</source>
        <translation>검사 완료!</translation>
    </message>
    <message>
        <source>Failed to clean &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos;을(를) 정리하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>항목 %1개</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>항목 %1개</translation>
    </message>
    <message>
        <source>Kept %1: %2</source>
        <translation>%1 유지: %2</translation>
    </message>
    <message>
        <source>Kept in use: %1</source>
        <translation>사용 중이라 유지: %1</translation>
    </message>
    <message>
        <source>Kept %1 in use: %2</source>
        <translation>사용 중인 %1 유지: %2</translation>
    </message>
    <message>
        <source>Kept %1 %2: %3</source>
        <translation>%1 유지(%2): %3</translation>
    </message>
    <message>
        <source>Locked file in use: %1</source>
        <translation>사용 중인 잠긴 파일: %1</translation>
    </message>
    <message>
        <source>%1 is too large for the Recycle Bin; left in place.</source>
        <translation>%1은(는) 휴지통에 넣기에 너무 커서 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin; left it in place: %2.</source>
        <translation>%1을(를) 휴지통으로 이동하지 못해 그대로 두었습니다: %2.</translation>
    </message>
    <message>
        <source>Could not move %1 of %2 to the Recycle Bin; left it in place: %3.</source>
        <translation>%2의 %1을(를) 휴지통으로 이동하지 못해 그대로 두었습니다: %3.</translation>
    </message>
    <message>
        <source>Could not move %1 of %2 to the Recycle Bin; left them in place: %3.</source>
        <translation>%2의 %1을(를) 휴지통으로 이동하지 못해 그대로 두었습니다: %3.</translation>
    </message>
    <message>
        <source>%1 of %2 is too large for the Recycle Bin; left in place.</source>
        <translation>%2의 %1은(는) 휴지통에 넣기에 너무 커서 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>%1 of %2 are too large for the Recycle Bin; left in place.</source>
        <translation>%2의 %1은(는) 휴지통에 넣기에 너무 커서 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>Rule &apos;%1&apos; %2; left out.</source>
        <translation>규칙 &apos;%1&apos;을(를) 제외했습니다(%2).</translation>
    </message>
    <message>
        <source>Kept %1 item %2</source>
        <translation>항목 %1개 유지(%2)</translation>
    </message>
    <message>
        <source>Kept %1 items %2</source>
        <translation>항목 %1개 유지(%2)</translation>
    </message>
    <message>
        <source>TEMP points at %1, which is not a temporary folder; skipped</source>
        <translation>TEMP가 가리키는 %1은(는) 임시 폴더가 아니므로 건너뛰었습니다</translation>
    </message>
    <message>
        <source>%1 points at %2, which is not an application-data folder; its leftovers are not searched</source>
        <translation>%1이(가) 가리키는 %2은(는) 응용 프로그램 데이터 폴더가 아니므로 잔여 파일을 검색하지 않습니다</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>휴지통</translation>
    </message>
    <message>
        <source>Drive C</source>
        <translation>C 드라이브</translation>
    </message>
    <message>
        <source>%1: when it last changed is unknown; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>%1: 마지막 변경 시점을 알 수 없습니다. 다음 빌드 때 다시 만들어지며 시간이 걸립니다. %4의 %3 폴더: 잠금 파일에 없는 항목(직접 설치한 패키지)이 들어 있을 수 있으며, 이는 잃게 됩니다.</translation>
    </message>
    <message>
        <source>%1: not touched for %2 days. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>%1: %2일 동안 변경되지 않았습니다. %4의 %3 폴더: 잠금 파일에 없는 항목(직접 설치한 패키지)이 들어 있을 수 있으며, 이는 잃게 됩니다.</translation>
    </message>
    <message>
        <source>in use: changed today; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>사용 중: 오늘 변경되었습니다. 다음 빌드 때 다시 만들어지며 시간이 걸립니다. %4의 %3 폴더: 잠금 파일에 없는 항목(직접 설치한 패키지)이 들어 있을 수 있으며, 이는 잃게 됩니다.</translation>
    </message>
    <message>
        <source>in use: changed 1 day ago; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>사용 중: 1일 전에 변경되었습니다. 다음 빌드 때 다시 만들어지며 시간이 걸립니다. %4의 %3 폴더: 잠금 파일에 없는 항목(직접 설치한 패키지)이 들어 있을 수 있으며, 이는 잃게 됩니다.</translation>
    </message>
    <message>
        <source>in use: changed %2 days ago; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>사용 중: %2일 전에 변경되었습니다. 다음 빌드 때 다시 만들어지며 시간이 걸립니다. %4의 %3 폴더: 잠금 파일에 없는 항목(직접 설치한 패키지)이 들어 있을 수 있으며, 이는 잃게 됩니다.</translation>
    </message>
    <message>
        <source>%1: when it last changed is unknown; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>%1: 마지막 변경 시점을 알 수 없습니다. 다음 빌드 때 다시 만들어지며 시간이 걸립니다. %4의 %3 빌드 출력으로, 해당 도구가 다시 만듭니다.</translation>
    </message>
    <message>
        <source>%1: not touched for %2 days. %3 build output of %4, made again by its tools.</source>
        <translation>%1: %2일 동안 변경되지 않았습니다. %4의 %3 빌드 출력으로, 해당 도구가 다시 만듭니다.</translation>
    </message>
    <message>
        <source>in use: changed today; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>사용 중: 오늘 변경되었습니다. 다음 빌드 때 다시 만들어지며 시간이 걸립니다. %4의 %3 빌드 출력으로, 해당 도구가 다시 만듭니다.</translation>
    </message>
    <message>
        <source>in use: changed 1 day ago; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>사용 중: 1일 전에 변경되었습니다. 다음 빌드 때 다시 만들어지며 시간이 걸립니다. %4의 %3 빌드 출력으로, 해당 도구가 다시 만듭니다.</translation>
    </message>
    <message>
        <source>in use: changed %2 days ago; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>사용 중: %2일 전에 변경되었습니다. 다음 빌드 때 다시 만들어지며 시간이 걸립니다. %4의 %3 빌드 출력으로, 해당 도구가 다시 만듭니다.</translation>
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
        <translation> 관리자 </translation>
    </message>
    <message>
        <source> USER MODE </source>
        <translation> 사용자 모드 </translation>
    </message>
    <message>
        <source>by @tovelbranck ↗</source>
        <translation>개발: @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Master System &amp; Developer Build Cache Reclaimer</source>
        <translation>시스템 및 개발자 빌드 캐시 통합 정리 도구</translation>
    </message>
    <message>
        <source>🔍 Scan System</source>
        <translation>🔍 시스템 검사</translation>
    </message>
    <message>
        <source>🧪 Dry Run</source>
        <translation>🧪 시험 실행</translation>
    </message>
    <message>
        <source>🧹 Clean Selected</source>
        <translation>🧹 선택 항목 정리</translation>
    </message>
    <message>
        <source>%1: %2 free of %3 (%4% used)</source>
        <translation>%1: %3 중 %2 사용 가능 (%4% 사용됨)</translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message>
        <source>B</source>
        <translation>바이트</translation>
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
        <translation>🔍 시스템 검사</translation>
    </message>
    <message>
        <source>%1 currently used (%2%)</source>
        <translation>현재 %1 사용 중 (%2%)</translation>
    </message>
    <message>
        <source>Sorvanta Studio v2.0 - Performance &amp; Gaming Suite</source>
        <translation>Sorvanta Studio v2.0 - 성능 및 게임 도구</translation>
    </message>
    <message>
        <source>Total Scanned Junk</source>
        <translation>검사된 정크 파일 합계</translation>
    </message>
    <message numerus="yes">
        <source>%Ln total targets found</source>
        <comment>%Ln total target found</comment>
        <translation>
            <numerusform>대상 총 %Ln개 발견</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected for Cleanup</source>
        <translation>정리할 항목으로 선택됨</translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets selected</source>
        <comment>%Ln target selected</comment>
        <translation>
            <numerusform>대상 %Ln개 선택됨</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: Free Space</source>
        <translation>%1: 사용 가능한 공간</translation>
    </message>
    <message>
        <source>🧹 Junk &amp; Cache Cleaner</source>
        <translation>🧹 정크 파일 및 캐시 정리</translation>
    </message>
    <message>
        <source>🚀 Game &amp; RAM Booster</source>
        <translation>🚀 게임 및 메모리 부스터</translation>
    </message>
    <message>
        <source>⏳ Scanning...</source>
        <translation>⏳ 검사 중...</translation>
    </message>
    <message numerus="yes">
        <source>%Ln total targets found in %1s</source>
        <comment>%Ln total target found in %1s</comment>
        <translation>
            <numerusform>대상 총 %Ln개 발견 (%1초)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets selected for purge</source>
        <comment>%Ln target selected for purge</comment>
        <translation>
            <numerusform>제거할 대상 %Ln개 선택됨</numerusform>
        </translation>
    </message>
    <message>
        <source>No Targets Selected</source>
        <translation>선택된 대상 없음</translation>
    </message>
    <message>
        <source>Please check at least one item or category to clean.</source>
        <translation>정리할 항목이나 범주를 하나 이상 선택하세요.</translation>
    </message>
    <message>
        <source>🧪 Dry-Run Simulation</source>
        <translation>🧪 시험 실행 시뮬레이션</translation>
    </message>
    <message>
        <source>🧹 System Cache Cleanup</source>
        <translation>🧹 시스템 캐시 정리</translation>
    </message>
</context>
<context>
    <name>SpaceMap</name>
    <message>
        <source>Documents</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Archives and disk images</source>
        <translation>압축 파일 및 디스크 이미지</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>코드</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Safe junk: %1</source>
        <translation>안전한 정크 파일: %1</translation>
    </message>
    <message>
        <source>Recommended: %1</source>
        <translation>권장: %1</translation>
    </message>
    <message>
        <source>Caution: %1</source>
        <translation>주의: %1</translation>
    </message>
    <message>
        <source>%1, %2% of the folder above</source>
        <translation>%1, 상위 폴더의 %2%</translation>
    </message>
    <message>
        <source>Last changed %1</source>
        <translation>마지막 변경: %1</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message numerus="yes">
        <source>Clean interrupted: reclaimed %1 of disk space; %2 of %n targets were handled, the rest left untouched.</source>
        <comment>Clean interrupted: reclaimed %1 of disk space; %2 of %n target was handled, the rest left untouched.</comment>
        <translation>
            <numerusform>정리가 중단됨: 디스크 공간 %1을(를) 확보했습니다. 대상 %n개 중 %2개를 처리했고 나머지는 그대로 두었습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>✅ Clean Finished! Reclaimed %1 of disk space.</source>
        <translation>✅ 정리 완료! 디스크 공간 %1을(를) 확보했습니다.</translation>
    </message>
    <message>
        <source>Not everything was cleaned: %1, %2.</source>
        <translation>일부를 정리하지 못했습니다: %1, %2.</translation>
    </message>
    <message>
        <source>Master System &amp; Developer Cache Cleaner</source>
        <translation>시스템 및 개발자 캐시 통합 정리 도구</translation>
    </message>
    <message>
        <source>ADMINISTRATOR</source>
        <translation>관리자</translation>
    </message>
    <message>
        <source>USER MODE</source>
        <translation>사용자 모드</translation>
    </message>
    <message>
        <source>Privilege Status: %1</source>
        <translation>권한 상태: %1</translation>
    </message>
    <message>
        <source>Scan Analysis Complete (%1s)</source>
        <translation>검사 분석 완료 (%1초)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>범주</translation>
    </message>
    <message>
        <source>Targets Count</source>
        <translation>대상 수</translation>
    </message>
    <message>
        <source>Reclaimable Size</source>
        <translation>확보 가능한 크기</translation>
    </message>
    <message>
        <source>TOTAL RECLAIMABLE</source>
        <translation>확보 가능 합계</translation>
    </message>
    <message>
        <source>Only files changed more than %1 ago are offered.</source>
        <translation>%1 이상 지난 파일만 표시합니다.</translation>
    </message>
    <message>
        <source>Excluded: %1.</source>
        <translation>제외됨: %1.</translation>
    </message>
    <message>
        <source>Analyzing disk caches...</source>
        <translation>디스크 캐시 분석 중...</translation>
    </message>
    <message>
        <source>No junk caches found. System is clean!</source>
        <translation>정크 캐시가 없습니다. 시스템이 깨끗합니다!</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean (Recommended and Caution ones to the Recycle Bin) %1 across %n targets?</source>
        <comment>Are you sure you want to clean (Recommended and Caution ones to the Recycle Bin) %1 across %n target?</comment>
        <translation>
            <numerusform>대상 %n개에 걸친 %1을(를) 정리하시겠습니까(권장 및 주의 대상은 휴지통으로)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to permanently delete %1 across %n targets?</source>
        <comment>Are you sure you want to permanently delete %1 across %n target?</comment>
        <translation>
            <numerusform>대상 %n개에 걸친 %1을(를) 영구적으로 삭제하시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleanup cancelled by user.</source>
        <translation>사용자가 정리를 취소했습니다.</translation>
    </message>
    <message>
        <source>DRY-RUN SIMULATION</source>
        <translation>시험 실행 시뮬레이션</translation>
    </message>
    <message>
        <source>CLEANUP TO THE RECYCLE BIN</source>
        <translation>휴지통으로 정리</translation>
    </message>
    <message>
        <source>PERMANENT CLEANUP</source>
        <translation>영구 정리</translation>
    </message>
    <message>
        <source>Executing %1...</source>
        <translation>%1 실행 중...</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>정리 중...</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>처리 중: %1</translation>
    </message>
    <message>
        <source>Please enter Y or N</source>
        <translation>Y 또는 N을 입력하세요</translation>
    </message>
    <message numerus="yes">
        <source>Includes %n Caution targets (review before answering):</source>
        <comment>Includes %n Caution target (review before answering):</comment>
        <translation>
            <numerusform>주의 대상 %n개 포함(응답하기 전에 검토하세요):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left %n Caution targets alone (%1); name caution in --safety to clean them.</source>
        <comment>Left %n Caution target alone (%1); name caution in --safety to clean it.</comment>
        <translation>
            <numerusform>주의 대상 %n개(%1)는 그대로 두었습니다. 정리하려면 --safety에 caution을 지정하세요.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n targets (%1) to the Recycle Bin; they take their space until the bin is emptied.</source>
        <comment>Moved %n target (%1) to the Recycle Bin; it takes its space until the bin is emptied.</comment>
        <translation>
            <numerusform>대상 %n개(%1)를 휴지통으로 이동했습니다. 휴지통을 비울 때까지 공간을 차지합니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n targets skipped</source>
        <comment>%n target skipped</comment>
        <translation>
            <numerusform>대상 %n개 건너뜀</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <comment>%n error</comment>
        <translation>
            <numerusform>오류 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::ProjectFoldersButton</name>
    <message>
        <source>Add a folder of projects</source>
        <translation>프로젝트 폴더 추가</translation>
    </message>
    <message>
        <source>Project folders…</source>
        <translation>프로젝트 폴더…</translation>
    </message>
    <message>
        <source>Adds a folder to look for projects&apos; build output in, for this session, and scans again</source>
        <translation>이번 세션 동안 프로젝트 빌드 출력을 찾을 폴더를 추가하고 다시 검사합니다</translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::SorvantaApp</name>
    <message>
        <source>Space Map</source>
        <translation>공간 맵</translation>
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
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Pick a drive</source>
        <translation>드라이브 선택</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Choose folder…</source>
        <translation>폴더 선택…</translation>
    </message>
    <message>
        <source>Walk status</source>
        <translation>탐색 상태</translation>
    </message>
    <message>
        <source>Where you are</source>
        <translation>현재 위치</translation>
    </message>
    <message>
        <source>Show only this kind</source>
        <translation>이 종류만 표시</translation>
    </message>
    <message>
        <source>Kinds</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>Every kind</source>
        <translation>모든 종류</translation>
    </message>
    <message>
        <source>Not changed for a year</source>
        <translation>1년 동안 변경 안 됨</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>가장 큰 항목</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>비율</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>항목</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Show in Explorer</source>
        <translation>탐색기에서 보기</translation>
    </message>
    <message>
        <source>Clean…</source>
        <translation>정리…</translation>
    </message>
    <message>
        <source>Move to Recycle Bin…</source>
        <translation>휴지통으로 이동…</translation>
    </message>
    <message>
        <source>Legend and totals by kind</source>
        <translation>범례 및 종류별 합계</translation>
    </message>
    <message>
        <source>Measuring… %1 files, %2 — %3</source>
        <translation>측정 중… 파일 %1개, %2 — %3</translation>
    </message>
    <message>
        <source>%1 — %2 free of %3</source>
        <translation>%1 — %3 중 %2 사용 가능</translation>
    </message>
    <message>
        <source>Measuring %1…</source>
        <translation>%1 측정 중…</translation>
    </message>
    <message>
        <source>%1 in %2 files and %3 folders (%4 on disk)</source>
        <translation>%1(파일 %2개, 폴더 %3개, 디스크 사용량 %4)</translation>
    </message>
    <message numerus="yes">
        <source>Access denied: %n folders, e.g. %1</source>
        <translation>
            <numerusform>액세스 거부: 폴더 %n개(예: %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleaning %1…</source>
        <translation>%1 정리 중…</translation>
    </message>
    <message>
        <source>Cleaned: %1 freed</source>
        <translation>정리 완료: %1 확보</translation>
    </message>
    <message>
        <source>%1 stays: a protected folder (a drive, the profile, a known folder, the Windows or program folders) or what holds one never goes to the Recycle Bin from here.</source>
        <translation>%1은(는) 그대로 유지됩니다. 보호된 폴더(드라이브, 프로필, 알려진 폴더, Windows 또는 프로그램 폴더)나 이를 포함하는 폴더는 여기서 휴지통으로 이동되지 않습니다.</translation>
    </message>
    <message>
        <source>Move %1 (%2) to the Recycle Bin?</source>
        <translation>%1(%2)을(를) 휴지통으로 이동하시겠습니까?</translation>
    </message>
    <message>
        <source>Moved %1 to the Recycle Bin.</source>
        <translation>%1을(를) 휴지통으로 이동했습니다.</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin; left it in place: %2</source>
        <translation>%1을(를) 휴지통으로 이동하지 못해 그대로 두었습니다: %2</translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::SpaceMapView</name>
    <message>
        <source>Space map</source>
        <translation>공간 맵</translation>
    </message>
    <message>
        <source>Tiles sized by the space each item takes; the list beside it holds the same items</source>
        <translation>각 항목이 차지하는 공간에 따라 크기가 정해진 타일. 옆의 목록에도 같은 항목이 있습니다</translation>
    </message>
    <message>
        <source>Pick a drive or a folder to see where its space went.</source>
        <translation>드라이브나 폴더를 선택하면 공간이 어디에 쓰였는지 볼 수 있습니다.</translation>
    </message>
</context>
</TS>
