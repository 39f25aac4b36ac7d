<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AgeFilterBox</name>
    <message>
        <source>Any age</source>
        <translation>任意时间</translation>
    </message>
    <message>
        <source>Older than 1 day</source>
        <translation>超过 1 天</translation>
    </message>
    <message>
        <source>Older than 1 week</source>
        <translation>超过 1 周</translation>
    </message>
    <message>
        <source>Older than 1 month</source>
        <translation>超过 1 个月</translation>
    </message>
    <message>
        <source>Age filter</source>
        <translation>时间筛选</translation>
    </message>
    <message>
        <source>Ages to offer</source>
        <translation>提供的时间范围</translation>
    </message>
    <message>
        <source>Offer only files not changed within this time</source>
        <translation>只提供在此时间内未更改的文件</translation>
    </message>
</context>
<context>
    <name>BoostTab</name>
    <message>
        <source>⚡ RUN ONE-CLICK GAME BOOST</source>
        <translation>⚡ 运行一键游戏加速</translation>
    </message>
    <message>
        <source>Instantly trim background process RAM, flush GPU DirectX/NVIDIA/AMD shader caches, and reset network DNS for stutter-free gaming performance.</source>
        <translation>立即减少后台进程的内存占用，清除 GPU 的 DirectX/NVIDIA/AMD 着色器缓存，并重置网络 DNS，让游戏运行流畅不卡顿。</translation>
    </message>
    <message>
        <source>🚀 GAME &amp; SYSTEM RAM BOOSTER</source>
        <translation>🚀 游戏和系统内存加速</translation>
    </message>
    <message>
        <source>Optimization diagnostics log</source>
        <translation>优化诊断日志</translation>
    </message>
    <message>
        <source>System Optimizer Ready.</source>
        <translation>系统优化已就绪。</translation>
    </message>
    <message>
        <source>Click &apos;Run One-Click Game Boost&apos; to optimize RAM, GPU caches, and network latency.</source>
        <translation>单击“运行一键游戏加速”以优化内存、GPU 缓存和网络延迟。</translation>
    </message>
    <message>
        <source>📋 Optimization Diagnostics Log</source>
        <translation>📋 优化诊断日志</translation>
    </message>
    <message>
        <source>System RAM Memory: %1 Used (%2%)</source>
        <translation>系统内存：已使用 %1 (%2%)</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>总计：%1</translation>
    </message>
    <message>
        <source>Available: %1</source>
        <translation>可用：%1</translation>
    </message>
    <message>
        <source>⏳ Optimizing Performance...</source>
        <translation>⏳ 正在优化性能...</translation>
    </message>
    <message>
        <source>[BOOST] Starting Game Boost pipeline...</source>
        <translation>[BOOST] 正在启动游戏加速...</translation>
    </message>
    <message>
        <source>[RAM] Trimmed memory across %1 active background processes.</source>
        <translation>[RAM] 已减少 %1 个后台进程的内存占用。</translation>
    </message>
    <message>
        <source>[RAM] Reclaimed %1 of physical RAM!</source>
        <translation>[RAM] 已回收 %1 物理内存！</translation>
    </message>
    <message>
        <source>[RAM] No measurable change in the physical RAM in use.</source>
        <translation>[RAM] 正在使用的物理内存没有明显变化。</translation>
    </message>
    <message>
        <source>[GPU] Cleared %1 of compiled GPU Shader Caches.</source>
        <translation>[GPU] 已清除 %1 已编译的 GPU 着色器缓存。</translation>
    </message>
    <message>
        <source>[NET] Flushed Windows DNS Resolver Cache successfully.</source>
        <translation>[NET] 已成功刷新 Windows DNS 解析程序缓存。</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>原因不明</translation>
    </message>
    <message>
        <source>[NET] The DNS resolver cache was not flushed: %1.</source>
        <translation>[NET] 未刷新 DNS 解析程序缓存：%1。</translation>
    </message>
    <message>
        <source>Last boost: the DNS flush failed (%1).</source>
        <translation>上次加速：DNS 刷新失败 (%1)。</translation>
    </message>
    <message>
        <source>=== BOOST COMPLETE ===</source>
        <translation>=== 加速完成 ===</translation>
    </message>
    <message>
        <source>Total Space &amp; Memory Reclaimed: %1</source>
        <translation>回收的空间和内存总计：%1</translation>
    </message>
</context>
<context>
    <name>TargetListModel</name>
    <message>
        <source>Total: %1 (%2)</source>
        <translation>总计：%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets</source>
        <comment>%Ln target</comment>
        <translation>
            <numerusform>%Ln 个目标</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <comment>%Ln item</comment>
        <translation>
            <numerusform>%Ln 个项目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanerTab</name>
    <message>
        <source>🔎 Search targets by name, path, or extension...</source>
        <translation>🔎 按名称、路径或扩展名搜索目标...</translation>
    </message>
    <message>
        <source>Search targets</source>
        <translation>搜索目标</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>全部取消</translation>
    </message>
    <message>
        <source>Safe &amp; Recommended Only</source>
        <translation>仅安全和推荐</translation>
    </message>
    <message>
        <source>Ticks every target the search shows</source>
        <translation>勾选搜索显示的所有目标</translation>
    </message>
    <message>
        <source>Unticks every target the search shows</source>
        <translation>取消勾选搜索显示的所有目标</translation>
    </message>
    <message>
        <source>Ticks the Safe and Recommended targets the search shows and unticks its Caution ones</source>
        <translation>勾选搜索显示的安全和推荐目标，并取消勾选其中的注意目标</translation>
    </message>
    <message>
        <source>No targets match “%1”</source>
        <translation>没有与“%1”匹配的目标</translation>
    </message>
    <message>
        <source>Click &apos;Scan System&apos; to analyze system junk, developer caches, and browser storage.</source>
        <translation>单击“扫描系统”以分析系统垃圾、开发者缓存和浏览器存储。</translation>
    </message>
</context>
<context>
    <name>CategoryView</name>
    <message>
        <source>Targets to clean</source>
        <translation>要清理的目标</translation>
    </message>
</context>
<context>
    <name>CleanProgressModal</name>
    <message>
        <source>Preparing operation...</source>
        <translation>正在准备操作...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Developed by @tovelbranck ↗</source>
        <translation>开发者：@tovelbranck ↗</translation>
    </message>
    <message>
        <source>Cleanup log</source>
        <translation>清理日志</translation>
    </message>
    <message>
        <source>Processed %1/%2 | %3: %4</source>
        <translation>已处理 %1/%2 | %3：%4</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <comment>%Ln item</comment>
        <translation>
            <numerusform>%Ln 个项目</numerusform>
        </translation>
    </message>
    <message>
        <source>Would free</source>
        <translation>将释放</translation>
    </message>
    <message>
        <source>Freed</source>
        <translation>已释放</translation>
    </message>
    <message>
        <source> | In the Recycle Bin: %1</source>
        <translation> | 在回收站中：%1</translation>
    </message>
    <message>
        <source>[WOULD CLEAN] %1</source>
        <translation>[将清理] %1</translation>
    </message>
    <message>
        <source>[RECYCLED] %1</source>
        <translation>[已移至回收站] %1</translation>
    </message>
    <message>
        <source>[CLEAN] %1</source>
        <translation>[已清理] %1</translation>
    </message>
    <message>
        <source>✅ Dry Run Complete</source>
        <translation>✅ 试运行完成</translation>
    </message>
    <message>
        <source>Dry run: %1 would be freed; nothing was deleted</source>
        <translation>试运行：将释放 %1；未删除任何内容</translation>
    </message>
    <message>
        <source>=== SUMMARY ===</source>
        <translation>=== 摘要 ===</translation>
    </message>
    <message>
        <source>Would be freed: %1 (dry run: nothing was deleted)</source>
        <translation>将释放：%1 (试运行：未删除任何内容)</translation>
    </message>
    <message>
        <source>✅ Cleanup Operation Complete!</source>
        <translation>✅ 清理操作完成！</translation>
    </message>
    <message>
        <source>Reclaimed %1 of disk space; %2 moved to the Recycle Bin.</source>
        <translation>已回收 %1 磁盘空间；%2 已移至回收站。</translation>
    </message>
    <message>
        <source>Successfully reclaimed %1 of disk space!</source>
        <translation>已成功回收 %1 磁盘空间！</translation>
    </message>
    <message>
        <source>Total Space Reclaimed: %1</source>
        <translation>回收的空间总计：%1</translation>
    </message>
    <message>
        <source>Moved to the Recycle Bin: %1 (not freed until it is emptied)</source>
        <translation>已移至回收站：%1 (清空回收站后才会释放)</translation>
    </message>
    <message>
        <source>Skipped/Locked items: %1</source>
        <translation>已跳过/锁定的项目：%1</translation>
    </message>
    <message>
        <source>[NOT RECYCLED] %1</source>
        <translation>[未移至回收站] %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>ConfirmEntry</name>
    <message>
        <source>Path: %1</source>
        <translation>路径：%1</translation>
    </message>
    <message>
        <source>, check before cleaning</source>
        <translation>，请在清理前检查</translation>
    </message>
</context>
<context>
    <name>ConfirmList</name>
    <message>
        <source>Targets to be cleaned</source>
        <translation>将被清理的目标</translation>
    </message>
</context>
<context>
    <name>ConfirmModal</name>
    <message>
        <source>🧹 Confirm System Cleanup - Sorvanta Studio</source>
        <translation>🧹 确认系统清理 - Sorvanta Studio</translation>
    </message>
    <message>
        <source>Move Recommended and Caution items to the Recycle Bin</source>
        <translation>将推荐和注意项目移至回收站</translation>
    </message>
    <message>
        <source>I confirm and want to delete the selected items listed above.</source>
        <translation>我确认要删除上面列出的所选项目。</translation>
    </message>
    <message>
        <source>Cancel / Keep Files</source>
        <translation>取消 / 保留文件</translation>
    </message>
    <message>
        <source>⚡ Clean Files Now</source>
        <translation>⚡ 立即清理文件</translation>
    </message>
    <message>
        <source>🧹 Confirm System Cleanup</source>
        <translation>🧹 确认系统清理</translation>
    </message>
    <message>
        <source>Developed by @tovelbranck ↗</source>
        <translation>开发者：@tovelbranck ↗</translation>
    </message>
    <message>
        <source>Ready to free up %1 of disk space</source>
        <translation>准备释放 %1 磁盘空间</translation>
    </message>
    <message numerus="yes">
        <source>You have selected %Ln targets for cleanup. </source>
        <comment>You have selected %Ln target for cleanup. </comment>
        <translation>
            <numerusform>你已选择 %Ln 个目标进行清理。 </numerusform>
        </translation>
    </message>
    <message>
        <source>The Safe ones will be deleted from your computer; the Recommended and Caution ones (%1) go to the Recycle Bin, where they take their space until it is emptied.</source>
        <translation>安全目标将从你的电脑中删除；推荐和注意目标 (%1) 将移至回收站，在清空回收站之前仍占用空间。</translation>
    </message>
    <message>
        <source>The files listed below will be safely deleted from your computer.</source>
        <translation>下面列出的文件将从你的电脑中安全删除。</translation>
    </message>
    <message>
        <source> (Includes custom app leftover folders selected by you).</source>
        <translation> (包括你选择的自定义应用残留文件夹)。</translation>
    </message>
</context>
<context>
    <name>CreditButton</name>
    <message>
        <source>Opens %1 in the browser</source>
        <translation>在浏览器中打开 %1</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>%1&apos;s Chromium disk cache, recognised by the files Chromium writes for it. Made again as the app needs it.</source>
        <translation>%1 的 Chromium 磁盘缓存，通过 Chromium 为其写入的文件识别。应用需要时会重新生成。</translation>
    </message>
    <message>
        <source>Crash reports (memory dumps) Crashpad saved for %1.</source>
        <translation>Crashpad 为 %1 保存的崩溃报告 (内存转储)。</translation>
    </message>
    <message>
        <source>Spotify Offline Cache &amp; Data</source>
        <translation>Spotify 离线缓存和数据</translation>
    </message>
    <message>
        <source>Cached songs and audio streams from Spotify.</source>
        <translation>Spotify 缓存的歌曲和音频流。</translation>
    </message>
    <message>
        <source>Discord Media &amp; GPU Cache</source>
        <translation>Discord 媒体和 GPU 缓存</translation>
    </message>
    <message>
        <source>Discord app media cache and Electron runtime cache.</source>
        <translation>Discord 应用媒体缓存和 Electron 运行时缓存。</translation>
    </message>
    <message>
        <source>Slack App Cache</source>
        <translation>Slack 应用缓存</translation>
    </message>
    <message>
        <source>Slack webview assets and image cache.</source>
        <translation>Slack 网页视图资源和图像缓存。</translation>
    </message>
    <message>
        <source>Thunderbird Cache</source>
        <translation>Thunderbird 缓存</translation>
    </message>
    <message>
        <source>Web content Thunderbird downloaded for messages and its pages, and the scripts it compiled to start faster. Mail stays in the profile.</source>
        <translation>Thunderbird 为邮件及其页面下载的网页内容，以及为加快启动而编译的脚本。邮件保留在配置文件中。</translation>
    </message>
    <message>
        <source>Flatpak App Caches</source>
        <translation>Flatpak 应用缓存</translation>
    </message>
    <message>
        <source>The cache folder of each Flatpak app. Apps make their caches again; one that keeps media for offline use downloads it again.</source>
        <translation>每个 Flatpak 应用的缓存文件夹。应用会重新生成缓存；保存离线媒体的应用会重新下载。</translation>
    </message>
    <message>
        <source>Snap App Caches</source>
        <translation>Snap 应用缓存</translation>
    </message>
    <message>
        <source>The cache folder of each snap. Apps make their caches again; one that keeps media for offline use downloads it again.</source>
        <translation>每个 snap 的缓存文件夹。应用会重新生成缓存；保存离线媒体的应用会重新下载。</translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation>Google Chrome 缓存</translation>
    </message>
    <message>
        <source>Google Chrome web cache, script bytecode cache, and GPU shader cache.</source>
        <translation>Google Chrome 网页缓存、脚本字节码缓存和 GPU 着色器缓存。</translation>
    </message>
    <message>
        <source>Chromium Cache</source>
        <translation>Chromium 缓存</translation>
    </message>
    <message>
        <source>Chromium web cache, script bytecode cache, and GPU shader cache.</source>
        <translation>Chromium 网页缓存、脚本字节码缓存和 GPU 着色器缓存。</translation>
    </message>
    <message>
        <source>Microsoft Edge Cache</source>
        <translation>Microsoft Edge 缓存</translation>
    </message>
    <message>
        <source>Microsoft Edge browser HTTP cache, script cache, and shader cache.</source>
        <translation>Microsoft Edge 浏览器 HTTP 缓存、脚本缓存和着色器缓存。</translation>
    </message>
    <message>
        <source>Mozilla Firefox Cache</source>
        <translation>Mozilla Firefox 缓存</translation>
    </message>
    <message>
        <source>Mozilla Firefox offline web cache and media cache files.</source>
        <translation>Mozilla Firefox 离线网页缓存和媒体缓存文件。</translation>
    </message>
    <message>
        <source>Mozilla Firefox Startup Cache</source>
        <translation>Mozilla Firefox 启动缓存</translation>
    </message>
    <message>
        <source>Scripts and interface files Firefox compiled to start faster. Made again on its next start.</source>
        <translation>Firefox 为加快启动而编译的脚本和界面文件。下次启动时重新生成。</translation>
    </message>
    <message>
        <source>Brave Browser Cache</source>
        <translation>Brave 浏览器缓存</translation>
    </message>
    <message>
        <source>Brave privacy browser disk cache and V8 JS code cache.</source>
        <translation>Brave 隐私浏览器磁盘缓存和 V8 JS 代码缓存。</translation>
    </message>
    <message>
        <source>Vivaldi Browser Cache</source>
        <translation>Vivaldi 浏览器缓存</translation>
    </message>
    <message>
        <source>Vivaldi web browser cache data.</source>
        <translation>Vivaldi 网页浏览器缓存数据。</translation>
    </message>
    <message>
        <source>NPM Package Cache</source>
        <translation>NPM 包缓存</translation>
    </message>
    <message>
        <source>Downloaded NPM packages and tarballs. Automatically re-downloaded when npm install runs.</source>
        <translation>已下载的 NPM 包和 tarball。运行 npm install 时会自动重新下载。</translation>
    </message>
    <message>
        <source>Yarn Cache</source>
        <translation>Yarn 缓存</translation>
    </message>
    <message>
        <source>Yarn package manager cached tarballs and metadata.</source>
        <translation>Yarn 包管理器缓存的 tarball 和元数据。</translation>
    </message>
    <message>
        <source>PNPM Cache Store</source>
        <translation>PNPM 缓存存储</translation>
    </message>
    <message>
        <source>PNPM global package content addressable store.</source>
        <translation>PNPM 全局内容寻址包存储。</translation>
    </message>
    <message>
        <source>Python Pip Wheel Cache</source>
        <translation>Python Pip Wheel 缓存</translation>
    </message>
    <message>
        <source>Cached Python wheels and PyPI HTTP download cache.</source>
        <translation>缓存的 Python wheel 和 PyPI HTTP 下载缓存。</translation>
    </message>
    <message>
        <source>Poetry &amp; UV Cache</source>
        <translation>Poetry 和 UV 缓存</translation>
    </message>
    <message>
        <source>Poetry virtual environment artifact cache and UV fast-pip package cache.</source>
        <translation>Poetry 虚拟环境构件缓存和 UV (快速 pip) 包缓存。</translation>
    </message>
    <message>
        <source>Gradle Build &amp; Dependency Cache</source>
        <translation>Gradle 构建和依赖项缓存</translation>
    </message>
    <message>
        <source>Downloaded Gradle JARs, transformed classes, and daemon build logs.</source>
        <translation>已下载的 Gradle JAR、转换后的类和守护进程构建日志。</translation>
    </message>
    <message>
        <source>Maven Local Build Cache</source>
        <translation>Maven 本地构建缓存</translation>
    </message>
    <message>
        <source>Maven local repository: downloaded dependencies, and the builds of your own projects that mvn install put there. Dependencies download again on the next build; your own builds must be built again.</source>
        <translation>Maven 本地仓库：已下载的依赖项，以及 mvn install 放入的你自己项目的构建。依赖项会在下次构建时重新下载；你自己的构建必须重新构建。</translation>
    </message>
    <message>
        <source>Rust Cargo Registry Cache</source>
        <translation>Rust Cargo 注册表缓存</translation>
    </message>
    <message>
        <source>Rust cargo downloaded crate source archives and git index databases.</source>
        <translation>Rust cargo 下载的 crate 源代码归档和 git 索引数据库。</translation>
    </message>
    <message>
        <source>Go Build Cache</source>
        <translation>Go 构建缓存</translation>
    </message>
    <message>
        <source>Compiled Go object files, packages, and module download archives.</source>
        <translation>已编译的 Go 目标文件、包和模块下载归档。</translation>
    </message>
    <message>
        <source>VS Code Caches</source>
        <translation>VS Code 缓存</translation>
    </message>
    <message>
        <source>VS Code web cache, compiled code of past versions, and downloaded extension packages.</source>
        <translation>VS Code 网页缓存、旧版本的已编译代码和已下载的扩展包。</translation>
    </message>
    <message>
        <source>JetBrains System Caches</source>
        <translation>JetBrains 系统缓存</translation>
    </message>
    <message>
        <source>Indexes, logs and temporary files of each IntelliJ, PyCharm and other JetBrains IDE version. Projects are indexed again when next opened.</source>
        <translation>IntelliJ、PyCharm 及其他 JetBrains IDE 各版本的索引、日志和临时文件。下次打开项目时会重新建立索引。</translation>
    </message>
    <message>
        <source>File system caches of each IntelliJ, PyCharm and other JetBrains IDE version. They hold the file contents of the IDE&apos;s Local History too, which is lost with them.</source>
        <translation>IntelliJ、PyCharm 及其他 JetBrains IDE 各版本的文件系统缓存。其中也保存着 IDE 本地历史记录的文件内容，会随之一起丢失。</translation>
    </message>
    <message>
        <source>NuGet Global Packages</source>
        <translation>NuGet 全局包</translation>
    </message>
    <message>
        <source>Extracted NuGet packages used by .NET builds. Restored again by the next dotnet restore.</source>
        <translation>.NET 构建使用的已解压 NuGet 包。下次运行 dotnet restore 时会重新还原。</translation>
    </message>
    <message>
        <source>NuGet HTTP Cache</source>
        <translation>NuGet HTTP 缓存</translation>
    </message>
    <message>
        <source>Downloaded NuGet package files and feed responses.</source>
        <translation>已下载的 NuGet 包文件和源响应。</translation>
    </message>
    <message>
        <source>Bun Install Cache</source>
        <translation>Bun 安装缓存</translation>
    </message>
    <message>
        <source>Packages downloaded by bun install. Bun hard-links them into projects, so the size shown counts files that projects may share; deleting the cache frees only what no project links to.</source>
        <translation>bun install 下载的包。Bun 将它们硬链接到项目中，因此显示的大小包含项目可能共享的文件；删除缓存只会释放没有项目链接的部分。</translation>
    </message>
    <message>
        <source>Deno Module Cache</source>
        <translation>Deno 模块缓存</translation>
    </message>
    <message>
        <source>Remote modules, npm packages and compiled code cached by Deno.</source>
        <translation>Deno 缓存的远程模块、npm 包和已编译代码。</translation>
    </message>
    <message>
        <source>Test Automation Browsers</source>
        <translation>测试自动化浏览器</translation>
    </message>
    <message>
        <source>Browser builds downloaded by Playwright and Puppeteer. Downloaded again on the next install.</source>
        <translation>Playwright 和 Puppeteer 下载的浏览器版本。下次安装时重新下载。</translation>
    </message>
    <message>
        <source>Cypress Binary Cache</source>
        <translation>Cypress 二进制文件缓存</translation>
    </message>
    <message>
        <source>Cypress test runner binaries for every installed version.</source>
        <translation>每个已安装版本的 Cypress 测试运行程序二进制文件。</translation>
    </message>
    <message>
        <source>Electron Download Cache</source>
        <translation>Electron 下载缓存</translation>
    </message>
    <message>
        <source>Electron release archives downloaded for builds and installs.</source>
        <translation>为构建和安装而下载的 Electron 发布归档。</translation>
    </message>
    <message>
        <source>node-gyp Headers Cache</source>
        <translation>node-gyp 头文件缓存</translation>
    </message>
    <message>
        <source>Node.js headers downloaded to build native addons.</source>
        <translation>为构建原生插件而下载的 Node.js 头文件。</translation>
    </message>
    <message>
        <source>ccache Compiler Cache</source>
        <translation>ccache 编译器缓存</translation>
    </message>
    <message>
        <source>Cached C and C++ compiler outputs. Builds run slower until it fills again.</source>
        <translation>缓存的 C 和 C++ 编译器输出。在重新填满之前构建会变慢。</translation>
    </message>
    <message>
        <source>Composer Cache</source>
        <translation>Composer 缓存</translation>
    </message>
    <message>
        <source>PHP packages and metadata downloaded by Composer.</source>
        <translation>Composer 下载的 PHP 包和元数据。</translation>
    </message>
    <message>
        <source>Thumbnail Cache</source>
        <translation>缩略图缓存</translation>
    </message>
    <message>
        <source>Cached previews of images and documents made by file managers. Made again when needed.</source>
        <translation>文件管理器生成的图像和文档预览。需要时重新生成。</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <translation>字体缓存</translation>
    </message>
    <message>
        <source>Lists of the fonts in your font folders that fontconfig keeps so programs start faster. Made again when a program next looks for fonts.</source>
        <translation>fontconfig 保存的字体文件夹中的字体列表，用于加快程序启动。程序下次查找字体时重新生成。</translation>
    </message>
    <message>
        <source>Colour Conversion Cache</source>
        <translation>颜色转换缓存</translation>
    </message>
    <message>
        <source>The fastest pixel format conversions babl measured for GIMP and GEGL. Measured again when needed.</source>
        <translation>babl 为 GIMP 和 GEGL 测得的最快像素格式转换。需要时重新测量。</translation>
    </message>
    <message>
        <source>dconf Change Flag</source>
        <translation>dconf 更改标记</translation>
    </message>
    <message>
        <source>The file dconf marks when settings change, kept in the cache folder when there is no runtime folder. Your settings are kept elsewhere and stay.</source>
        <translation>dconf 在设置更改时标记的文件，没有运行时文件夹时保存在缓存文件夹中。你的设置保存在其他位置，不受影响。</translation>
    </message>
    <message>
        <source>Files and folders you moved to the Trash, waiting to be permanently deleted.</source>
        <translation>你移至回收站、等待永久删除的文件和文件夹。</translation>
    </message>
    <message>
        <source>APT Package Downloads</source>
        <translation>APT 软件包下载</translation>
    </message>
    <message>
        <source>Package files downloaded by apt for installs and upgrades already done.</source>
        <translation>apt 为已完成的安装和升级下载的软件包文件。</translation>
    </message>
    <message>
        <source>systemd Core Dumps</source>
        <translation>systemd 核心转储</translation>
    </message>
    <message>
        <source>Memory images of crashed programs kept by systemd-coredump for debugging.</source>
        <translation>systemd-coredump 为调试保存的崩溃程序内存映像。</translation>
    </message>
    <message>
        <source>NVIDIA OpenGL &amp; Vulkan Cache</source>
        <translation>NVIDIA OpenGL 和 Vulkan 缓存</translation>
    </message>
    <message>
        <source>Compiled OpenGL, Vulkan, and CUDA compute shader cache.</source>
        <translation>已编译的 OpenGL、Vulkan 和 CUDA 计算着色器缓存。</translation>
    </message>
    <message>
        <source>Mesa Shader Cache</source>
        <translation>Mesa 着色器缓存</translation>
    </message>
    <message>
        <source>Compiled OpenGL and Vulkan shaders of the Mesa drivers (AMD, Intel and others). Games recompile them on their next start.</source>
        <translation>Mesa 驱动程序 (AMD、Intel 等) 已编译的 OpenGL 和 Vulkan 着色器。游戏会在下次启动时重新编译。</translation>
    </message>
    <message>
        <source>Steam Shader Pre-Caching</source>
        <translation>Steam 着色器预缓存</translation>
    </message>
    <message>
        <source>Shaders Steam compiled or downloaded for each game. Games recompile them on their next start.</source>
        <translation>Steam 为每个游戏编译或下载的着色器。游戏会在下次启动时重新编译。</translation>
    </message>
    <message>
        <source>Opera Browser Cache</source>
        <translation>Opera 浏览器缓存</translation>
    </message>
    <message>
        <source>Opera web browser cache and asset storage.</source>
        <translation>Opera 网页浏览器缓存和资源存储。</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Google Chrome profile. Chrome fills them again as pages are visited.</source>
        <translation>每个 Google Chrome 配置文件的网页、脚本和 GPU 着色器缓存。Chrome 会在访问网页时重新填充。</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Google Chrome profiles. Rebuilt or downloaded again as Chrome needs them.</source>
        <translation>所有 Google Chrome 配置文件共享的 GPU 着色器缓存和已下载的组件更新。Chrome 需要时会重新生成或重新下载。</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Microsoft Edge profile. Edge fills them again as pages are visited.</source>
        <translation>每个 Microsoft Edge 配置文件的网页、脚本和 GPU 着色器缓存。Edge 会在访问网页时重新填充。</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Microsoft Edge profiles. Rebuilt or downloaded again as Edge needs them.</source>
        <translation>所有 Microsoft Edge 配置文件共享的 GPU 着色器缓存和已下载的组件更新。Edge 需要时会重新生成或重新下载。</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Brave profile. Brave fills them again as pages are visited.</source>
        <translation>每个 Brave 配置文件的网页、脚本和 GPU 着色器缓存。Brave 会在访问网页时重新填充。</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Brave profiles. Rebuilt or downloaded again as Brave needs them.</source>
        <translation>所有 Brave 配置文件共享的 GPU 着色器缓存和已下载的组件更新。Brave 需要时会重新生成或重新下载。</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Vivaldi profile. Vivaldi fills them again as pages are visited.</source>
        <translation>每个 Vivaldi 配置文件的网页、脚本和 GPU 着色器缓存。Vivaldi 会在访问网页时重新填充。</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Vivaldi profiles. Rebuilt or downloaded again as Vivaldi needs them.</source>
        <translation>所有 Vivaldi 配置文件共享的 GPU 着色器缓存和已下载的组件更新。Vivaldi 需要时会重新生成或重新下载。</translation>
    </message>
    <message>
        <source>VS Code Workspace Storage &amp; Cache</source>
        <translation>VS Code 工作区存储和缓存</translation>
    </message>
    <message>
        <source>What VS Code and its extensions keep for each folder or workspace opened: open editors, layout, extension data and chat sessions. Every workspace starts afresh without it.</source>
        <translation>VS Code 及其扩展为每个打开过的文件夹或工作区保存的内容：打开的编辑器、布局、扩展数据和聊天会话。没有它，每个工作区都将从头开始。</translation>
    </message>
    <message>
        <source>VS Code web cache, compiled code of past versions, and extension caches. Made again as VS Code needs them.</source>
        <translation>VS Code 网页缓存、旧版本的已编译代码和扩展缓存。VS Code 需要时会重新生成。</translation>
    </message>
    <message>
        <source>Indexes, logs and temporary files of each IntelliJ, PyCharm and Android Studio version. Projects are indexed again when next opened.</source>
        <translation>IntelliJ、PyCharm 和 Android Studio 各版本的索引、日志和临时文件。下次打开项目时会重新建立索引。</translation>
    </message>
    <message>
        <source>File system caches of each IntelliJ, PyCharm and Android Studio version. They hold the file contents of the IDE&apos;s Local History too, which is lost with them.</source>
        <translation>IntelliJ、PyCharm 和 Android Studio 各版本的文件系统缓存。其中也保存着 IDE 本地历史记录的文件内容，会随之一起丢失。</translation>
    </message>
    <message>
        <source>NuGet HTTP &amp; Plugin Cache</source>
        <translation>NuGet HTTP 和插件缓存</translation>
    </message>
    <message>
        <source>Downloaded NuGet package files and plugin query results. Downloaded again when a restore needs them.</source>
        <translation>已下载的 NuGet 包文件和插件查询结果。还原需要时会重新下载。</translation>
    </message>
    <message>
        <source>Every NuGet package restored on this machine, unpacked. Each .NET project downloads its packages again on its next restore.</source>
        <translation>此电脑上还原过的所有 NuGet 包 (已解压)。每个 .NET 项目会在下次还原时重新下载其包。</translation>
    </message>
    <message>
        <source>Packages downloaded by bun install. Downloaded again when bun install next runs.</source>
        <translation>bun install 下载的包。下次运行 bun install 时重新下载。</translation>
    </message>
    <message>
        <source>Remote modules, npm packages and compiled code cached by Deno. Downloaded and compiled again on the next run.</source>
        <translation>Deno 缓存的远程模块、npm 包和已编译代码。下次运行时重新下载和编译。</translation>
    </message>
    <message>
        <source>Composer Package Cache</source>
        <translation>Composer 包缓存</translation>
    </message>
    <message>
        <source>PHP package archives and repository metadata cached by Composer. Downloaded again on the next install.</source>
        <translation>Composer 缓存的 PHP 包归档和仓库元数据。下次安装时重新下载。</translation>
    </message>
    <message>
        <source>Node.js headers and libraries downloaded to build native addons. Downloaded again at the next native build.</source>
        <translation>为构建原生插件而下载的 Node.js 头文件和库。下次原生构建时重新下载。</translation>
    </message>
    <message>
        <source>Electron release archives downloaded by npm installs. Downloaded again when needed.</source>
        <translation>npm install 下载的 Electron 发布归档。需要时重新下载。</translation>
    </message>
    <message>
        <source>Playwright Test Browsers</source>
        <translation>Playwright 测试浏览器</translation>
    </message>
    <message>
        <source>Browser builds downloaded by playwright install. Tests cannot start until they are installed again.</source>
        <translation>playwright install 下载的浏览器版本。重新安装之前无法开始测试。</translation>
    </message>
    <message>
        <source>Puppeteer Test Browsers</source>
        <translation>Puppeteer 测试浏览器</translation>
    </message>
    <message>
        <source>Chrome and Firefox builds downloaded for Puppeteer. Scripts cannot start them until they are installed again.</source>
        <translation>为 Puppeteer 下载的 Chrome 和 Firefox 版本。重新安装之前脚本无法启动它们。</translation>
    </message>
    <message>
        <source>Cypress app versions downloaded for test projects. Each project needs cypress install before its next run.</source>
        <translation>为测试项目下载的 Cypress 应用版本。每个项目下次运行前都需要执行 cypress install。</translation>
    </message>
    <message>
        <source>Gradle Wrapper Distributions</source>
        <translation>Gradle Wrapper 发行版</translation>
    </message>
    <message>
        <source>Whole Gradle versions downloaded by gradlew. Each project downloads its version again on its next build.</source>
        <translation>gradlew 下载的完整 Gradle 版本。每个项目会在下次构建时重新下载其版本。</translation>
    </message>
    <message>
        <source>NVIDIA DirectX Shader Cache</source>
        <translation>NVIDIA DirectX 着色器缓存</translation>
    </message>
    <message>
        <source>Compiled DirectX shader cache for NVIDIA GeForce GPUs. Automatically re-compiled by games as needed.</source>
        <translation>NVIDIA GeForce GPU 的已编译 DirectX 着色器缓存。游戏需要时会自动重新编译。</translation>
    </message>
    <message>
        <source>AMD Radeon Shader Cache</source>
        <translation>AMD Radeon 着色器缓存</translation>
    </message>
    <message>
        <source>Compiled DirectX, OpenGL, and Vulkan shader pipeline caches for AMD Radeon graphics.</source>
        <translation>AMD Radeon 显卡的已编译 DirectX、OpenGL 和 Vulkan 着色器管道缓存。</translation>
    </message>
    <message>
        <source>DirectX D3D Shader Cache</source>
        <translation>DirectX D3D 着色器缓存</translation>
    </message>
    <message>
        <source>Universal Windows DirectX 11/12 graphics pipeline compiled shader cache.</source>
        <translation>Windows 通用 DirectX 11/12 图形管道的已编译着色器缓存。</translation>
    </message>
    <message>
        <source>Intel Arc &amp; HD Graphics Shader Cache</source>
        <translation>Intel Arc 和 HD Graphics 着色器缓存</translation>
    </message>
    <message>
        <source>Compiled shader cache for Intel Arc and Iris Xe graphics processors.</source>
        <translation>Intel Arc 和 Iris Xe 图形处理器的已编译着色器缓存。</translation>
    </message>
    <message>
        <source>User Temporary Files</source>
        <translation>用户临时文件</translation>
    </message>
    <message>
        <source>Temporary files created by running applications. Safe to remove.</source>
        <translation>正在运行的应用程序创建的临时文件。可以安全删除。</translation>
    </message>
    <message>
        <source>Windows System Temp</source>
        <translation>Windows 系统临时文件</translation>
    </message>
    <message>
        <source>System-level temporary files created by Windows OS services.</source>
        <translation>Windows 系统服务创建的系统级临时文件。</translation>
    </message>
    <message>
        <source>Windows Crash Dumps &amp; WER</source>
        <translation>Windows 崩溃转储和错误报告</translation>
    </message>
    <message>
        <source>Memory dump files (.dmp) and error reporting diagnostics generated during app crashes.</source>
        <translation>应用崩溃时生成的内存转储文件 (.dmp) 和错误报告诊断数据。</translation>
    </message>
    <message>
        <source>Windows Update Download Cache</source>
        <translation>Windows 更新下载缓存</translation>
    </message>
    <message>
        <source>Downloaded installation packages for Windows Updates already installed.</source>
        <translation>已安装的 Windows 更新的已下载安装包。</translation>
    </message>
    <message>
        <source>Windows Prefetch Cache</source>
        <translation>Windows 预读取缓存</translation>
    </message>
    <message>
        <source>Prefetch data used to speed up application launch times. Cleaning can free space but apps may launch slightly slower initially.</source>
        <translation>用于加快应用程序启动的预读取数据。清理可释放空间，但应用最初启动时可能会稍慢。</translation>
    </message>
    <message>
        <source>Windows System Logs &amp; Setup Diagnostics</source>
        <translation>Windows 系统日志和安装诊断</translation>
    </message>
    <message>
        <source>Diagnostic logs and installation history reports.</source>
        <translation>诊断日志和安装历史记录报告。</translation>
    </message>
    <message>
        <source>Windows Thumbnail &amp; Icon Cache</source>
        <translation>Windows 缩略图和图标缓存</translation>
    </message>
    <message>
        <source>Cached image and document thumbnail database files (thumbcache_*.db).</source>
        <translation>缓存的图像和文档缩略图数据库文件 (thumbcache_*.db)。</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>回收站</translation>
    </message>
    <message>
        <source>Deleted files stored in the Windows Recycle Bin waiting to be permanently purged.</source>
        <translation>存放在 Windows 回收站中、等待永久清除的已删除文件。</translation>
    </message>
    <message>
        <source>Scanning Cleaning Rules...</source>
        <translation>正在扫描清理规则...</translation>
    </message>
    <message>
        <source>Scanning Developer &amp; Build Caches...</source>
        <translation>正在扫描开发者和构建缓存...</translation>
    </message>
    <message>
        <source>Scanning System Junk &amp; Prefetch...</source>
        <translation>正在扫描系统垃圾和预读取文件...</translation>
    </message>
    <message>
        <source>Scanning Web Browser Caches...</source>
        <translation>正在扫描网页浏览器缓存...</translation>
    </message>
    <message>
        <source>Scanning Application Leftovers...</source>
        <translation>正在扫描应用程序残留...</translation>
    </message>
    <message>
        <source>Scanning GPU Shader Caches...</source>
        <translation>正在扫描 GPU 着色器缓存...</translation>
    </message>
    <message>
        <source>Scanning Suspicious Temp Executables...</source>
        <translation>正在扫描可疑的临时可执行文件...</translation>
    </message>
    <message>
        <source>Microsoft Teams Cache</source>
        <translation>Microsoft Teams 缓存</translation>
    </message>
    <message>
        <source>Microsoft Teams call logs, avatar cache, and temporary data.</source>
        <translation>Microsoft Teams 通话日志、头像缓存和临时数据。</translation>
    </message>
    <message>
        <source>Zoom Meeting Logs &amp; Temp</source>
        <translation>Zoom 会议日志和临时文件</translation>
    </message>
    <message>
        <source>Zoom video conferencing log files.</source>
        <translation>Zoom 视频会议日志文件。</translation>
    </message>
    <message>
        <source>Temp Binary/Script: %1</source>
        <translation>临时二进制文件/脚本：%1</translation>
    </message>
    <message>
        <source>Standalone executable or script file (%1) dropped in Temporary directory. Usually leftover installer binaries or unwanted dropped scripts.</source>
        <translation>放置在临时目录中的独立可执行文件或脚本文件 (%1)。通常是残留的安装程序或不需要的脚本。</translation>
    </message>
    <message>
        <source>Temp Dropped Executable Folder: %1</source>
        <translation>含可执行文件的临时文件夹：%1</translation>
    </message>
    <message>
        <source>Temporary folder containing executable binaries (%1+ files). Safe to purge.</source>
        <translation>包含可执行二进制文件 (%1 个以上) 的临时文件夹。可以安全清除。</translation>
    </message>
    <message>
        <source>Orphaned AppData: %1</source>
        <translation>孤立的 AppData：%1</translation>
    </message>
    <message>
        <source>Orphaned AppData directory from uninstalled application &apos;%1&apos;. No matching installed app found in Windows Registry. It holds only caches, logs and temporary files, none changed for %2 days, and no installed program names it.</source>
        <translation>已卸载应用程序“%1”的孤立 AppData 目录。在 Windows 注册表中找不到匹配的已安装应用。它只包含缓存、日志和临时文件，%2 天内均未更改，且没有已安装的程序引用它。</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
    <message>
        <source>Caution</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Developer Caches</source>
        <translation>开发者缓存</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>系统垃圾</translation>
    </message>
    <message>
        <source>Browser Caches</source>
        <translation>浏览器缓存</translation>
    </message>
    <message>
        <source>App Leftovers &amp; Logs</source>
        <translation>应用残留和日志</translation>
    </message>
    <message>
        <source>Suspicious Temp Executables</source>
        <translation>可疑的临时可执行文件</translation>
    </message>
    <message>
        <source>Custom Targets</source>
        <translation>自定义目标</translation>
    </message>
    <message>
        <source>Initializing system detectors...</source>
        <translation>正在初始化系统检测器...</translation>
    </message>
    <message>
        <source>Scan completed!</source>
        <translation>扫描完成！</translation>
    </message>
    <message>
        <source>Failed to clean &apos;%1&apos;: %2</source>
        <translation>无法清理“%1”：%2</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 个项目</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 个项目</translation>
    </message>
    <message>
        <source>Kept %1: %2</source>
        <translation>已保留 %1：%2</translation>
    </message>
    <message>
        <source>Kept in use: %1</source>
        <translation>正在使用，已保留：%1</translation>
    </message>
    <message>
        <source>Kept %1 in use: %2</source>
        <translation>已保留正在使用的 %1：%2</translation>
    </message>
    <message>
        <source>Kept %1 %2: %3</source>
        <translation>已保留 %1 (%2)：%3</translation>
    </message>
    <message>
        <source>Locked file in use: %1</source>
        <translation>正在使用的锁定文件：%1</translation>
    </message>
    <message>
        <source>%1 is too large for the Recycle Bin; left in place.</source>
        <translation>%1 太大，无法放入回收站；已保留原处。</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin; left it in place: %2.</source>
        <translation>无法将 %1 移至回收站；已保留原处：%2。</translation>
    </message>
    <message>
        <source>Could not move %1 of %2 to the Recycle Bin; left it in place: %3.</source>
        <translation>无法将 %2 中的 %1 移至回收站；已保留原处：%3。</translation>
    </message>
    <message>
        <source>Could not move %1 of %2 to the Recycle Bin; left them in place: %3.</source>
        <translation>无法将 %2 中的 %1 移至回收站；已保留原处：%3。</translation>
    </message>
    <message>
        <source>%1 of %2 is too large for the Recycle Bin; left in place.</source>
        <translation>%2 中的 %1 太大，无法放入回收站；已保留原处。</translation>
    </message>
    <message>
        <source>%1 of %2 are too large for the Recycle Bin; left in place.</source>
        <translation>%2 中的 %1 太大，无法放入回收站；已保留原处。</translation>
    </message>
    <message>
        <source>Rule &apos;%1&apos; %2; left out.</source>
        <translation>已忽略规则“%1” (%2)。</translation>
    </message>
    <message>
        <source>Kept %1 item %2</source>
        <translation>已保留 %1 个项目 (%2)</translation>
    </message>
    <message>
        <source>Kept %1 items %2</source>
        <translation>已保留 %1 个项目 (%2)</translation>
    </message>
    <message>
        <source>TEMP points at %1, which is not a temporary folder; skipped</source>
        <translation>TEMP 指向 %1，它不是临时文件夹；已跳过</translation>
    </message>
    <message>
        <source>%1 points at %2, which is not an application-data folder; its leftovers are not searched</source>
        <translation>%1 指向 %2，它不是应用程序数据文件夹；不会搜索其中的残留</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>回收站</translation>
    </message>
    <message>
        <source>Drive C</source>
        <translation>C 盘</translation>
    </message>
    <message>
        <source>%1: when it last changed is unknown; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>%1：上次更改时间未知；下次构建会重新生成它，这需要一些时间。%4 的 %3 文件夹：其中可能有锁文件未列出的内容 (手动安装的包)，删除后将会丢失。</translation>
    </message>
    <message>
        <source>%1: not touched for %2 days. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>%1：已 %2 天未改动。%4 的 %3 文件夹：其中可能有锁文件未列出的内容 (手动安装的包)，删除后将会丢失。</translation>
    </message>
    <message>
        <source>in use: changed today; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>使用中：今天有更改；下次构建会重新生成它，这需要一些时间。%4 的 %3 文件夹：其中可能有锁文件未列出的内容 (手动安装的包)，删除后将会丢失。</translation>
    </message>
    <message>
        <source>in use: changed 1 day ago; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>使用中：1 天前有更改；下次构建会重新生成它，这需要一些时间。%4 的 %3 文件夹：其中可能有锁文件未列出的内容 (手动安装的包)，删除后将会丢失。</translation>
    </message>
    <message>
        <source>in use: changed %2 days ago; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>使用中：%2 天前有更改；下次构建会重新生成它，这需要一些时间。%4 的 %3 文件夹：其中可能有锁文件未列出的内容 (手动安装的包)，删除后将会丢失。</translation>
    </message>
    <message>
        <source>%1: when it last changed is unknown; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>%1：上次更改时间未知；下次构建会重新生成它，这需要一些时间。%4 的 %3 构建输出，可由其工具重新生成。</translation>
    </message>
    <message>
        <source>%1: not touched for %2 days. %3 build output of %4, made again by its tools.</source>
        <translation>%1：已 %2 天未改动。%4 的 %3 构建输出，可由其工具重新生成。</translation>
    </message>
    <message>
        <source>in use: changed today; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>使用中：今天有更改；下次构建会重新生成它，这需要一些时间。%4 的 %3 构建输出，可由其工具重新生成。</translation>
    </message>
    <message>
        <source>in use: changed 1 day ago; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>使用中：1 天前有更改；下次构建会重新生成它，这需要一些时间。%4 的 %3 构建输出，可由其工具重新生成。</translation>
    </message>
    <message>
        <source>in use: changed %2 days ago; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>使用中：%2 天前有更改；下次构建会重新生成它，这需要一些时间。%4 的 %3 构建输出，可由其工具重新生成。</translation>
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
        <translation> 管理员 </translation>
    </message>
    <message>
        <source> USER MODE </source>
        <translation> 用户模式 </translation>
    </message>
    <message>
        <source>by @tovelbranck ↗</source>
        <translation>开发者：@tovelbranck ↗</translation>
    </message>
    <message>
        <source>Master System &amp; Developer Build Cache Reclaimer</source>
        <translation>系统和开发者构建缓存全能清理工具</translation>
    </message>
    <message>
        <source>🔍 Scan System</source>
        <translation>🔍 扫描系统</translation>
    </message>
    <message>
        <source>🧪 Dry Run</source>
        <translation>🧪 试运行</translation>
    </message>
    <message>
        <source>🧹 Clean Selected</source>
        <translation>🧹 清理所选项</translation>
    </message>
    <message>
        <source>%1: %2 free of %3 (%4% used)</source>
        <translation>%1：可用 %2，共 %3 (已用 %4%)</translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message>
        <source>B</source>
        <translation>字节</translation>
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
        <translation>🔍 扫描系统</translation>
    </message>
    <message>
        <source>%1 currently used (%2%)</source>
        <translation>当前已用 %1 (%2%)</translation>
    </message>
    <message>
        <source>Sorvanta Studio v2.0 - Performance &amp; Gaming Suite</source>
        <translation>Sorvanta Studio v2.0 - 性能和游戏套件</translation>
    </message>
    <message>
        <source>Total Scanned Junk</source>
        <translation>扫描到的垃圾总计</translation>
    </message>
    <message numerus="yes">
        <source>%Ln total targets found</source>
        <comment>%Ln total target found</comment>
        <translation>
            <numerusform>共找到 %Ln 个目标</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected for Cleanup</source>
        <translation>已选择清理</translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets selected</source>
        <comment>%Ln target selected</comment>
        <translation>
            <numerusform>已选择 %Ln 个目标</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: Free Space</source>
        <translation>%1：可用空间</translation>
    </message>
    <message>
        <source>🧹 Junk &amp; Cache Cleaner</source>
        <translation>🧹 垃圾和缓存清理</translation>
    </message>
    <message>
        <source>🚀 Game &amp; RAM Booster</source>
        <translation>🚀 游戏和内存加速</translation>
    </message>
    <message>
        <source>⏳ Scanning...</source>
        <translation>⏳ 正在扫描...</translation>
    </message>
    <message numerus="yes">
        <source>%Ln total targets found in %1s</source>
        <comment>%Ln total target found in %1s</comment>
        <translation>
            <numerusform>共找到 %Ln 个目标，用时 %1 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets selected for purge</source>
        <comment>%Ln target selected for purge</comment>
        <translation>
            <numerusform>已选择 %Ln 个目标进行清除</numerusform>
        </translation>
    </message>
    <message>
        <source>No Targets Selected</source>
        <translation>未选择目标</translation>
    </message>
    <message>
        <source>Please check at least one item or category to clean.</source>
        <translation>请至少勾选一个要清理的项目或类别。</translation>
    </message>
    <message>
        <source>🧪 Dry-Run Simulation</source>
        <translation>🧪 试运行模拟</translation>
    </message>
    <message>
        <source>🧹 System Cache Cleanup</source>
        <translation>🧹 系统缓存清理</translation>
    </message>
</context>
<context>
    <name>SpaceMap</name>
    <message>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Archives and disk images</source>
        <translation>压缩包和磁盘映像</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Safe junk: %1</source>
        <translation>安全的垃圾：%1</translation>
    </message>
    <message>
        <source>Recommended: %1</source>
        <translation>推荐：%1</translation>
    </message>
    <message>
        <source>Caution: %1</source>
        <translation>注意：%1</translation>
    </message>
    <message>
        <source>%1, %2% of the folder above</source>
        <translation>%1，占上级文件夹的 %2%</translation>
    </message>
    <message>
        <source>Last changed %1</source>
        <translation>上次更改：%1</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message numerus="yes">
        <source>Clean interrupted: reclaimed %1 of disk space; %2 of %n targets were handled, the rest left untouched.</source>
        <comment>Clean interrupted: reclaimed %1 of disk space; %2 of %n target was handled, the rest left untouched.</comment>
        <translation>
            <numerusform>清理已中断：已回收 %1 磁盘空间；已处理 %n 个目标中的 %2 个，其余未动。</numerusform>
        </translation>
    </message>
    <message>
        <source>✅ Clean Finished! Reclaimed %1 of disk space.</source>
        <translation>✅ 清理完成！已回收 %1 磁盘空间。</translation>
    </message>
    <message>
        <source>Not everything was cleaned: %1, %2.</source>
        <translation>未能全部清理：%1，%2。</translation>
    </message>
    <message>
        <source>Master System &amp; Developer Cache Cleaner</source>
        <translation>系统和开发者缓存全能清理工具</translation>
    </message>
    <message>
        <source>ADMINISTRATOR</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>USER MODE</source>
        <translation>用户模式</translation>
    </message>
    <message>
        <source>Privilege Status: %1</source>
        <translation>权限状态：%1</translation>
    </message>
    <message>
        <source>Scan Analysis Complete (%1s)</source>
        <translation>扫描分析完成 (%1 秒)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Targets Count</source>
        <translation>目标数</translation>
    </message>
    <message>
        <source>Reclaimable Size</source>
        <translation>可回收大小</translation>
    </message>
    <message>
        <source>TOTAL RECLAIMABLE</source>
        <translation>可回收总计</translation>
    </message>
    <message>
        <source>Only files changed more than %1 ago are offered.</source>
        <translation>只提供 %1 以前更改的文件。</translation>
    </message>
    <message>
        <source>Excluded: %1.</source>
        <translation>已排除：%1。</translation>
    </message>
    <message>
        <source>Analyzing disk caches...</source>
        <translation>正在分析磁盘缓存...</translation>
    </message>
    <message>
        <source>No junk caches found. System is clean!</source>
        <translation>未找到垃圾缓存。系统很干净！</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean (Recommended and Caution ones to the Recycle Bin) %1 across %n targets?</source>
        <comment>Are you sure you want to clean (Recommended and Caution ones to the Recycle Bin) %1 across %n target?</comment>
        <translation>
            <numerusform>确定要清理 %n 个目标共 %1 吗 (推荐和注意目标将移至回收站)？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to permanently delete %1 across %n targets?</source>
        <comment>Are you sure you want to permanently delete %1 across %n target?</comment>
        <translation>
            <numerusform>确定要永久删除 %n 个目标共 %1 吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleanup cancelled by user.</source>
        <translation>用户已取消清理。</translation>
    </message>
    <message>
        <source>DRY-RUN SIMULATION</source>
        <translation>试运行模拟</translation>
    </message>
    <message>
        <source>CLEANUP TO THE RECYCLE BIN</source>
        <translation>清理到回收站</translation>
    </message>
    <message>
        <source>PERMANENT CLEANUP</source>
        <translation>永久清理</translation>
    </message>
    <message>
        <source>Executing %1...</source>
        <translation>正在执行%1...</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>正在清理...</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>正在处理：%1</translation>
    </message>
    <message>
        <source>Please enter Y or N</source>
        <translation>请输入 Y 或 N</translation>
    </message>
    <message numerus="yes">
        <source>Includes %n Caution targets (review before answering):</source>
        <comment>Includes %n Caution target (review before answering):</comment>
        <translation>
            <numerusform>包含 %n 个注意目标 (回答前请检查)：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left %n Caution targets alone (%1); name caution in --safety to clean them.</source>
        <comment>Left %n Caution target alone (%1); name caution in --safety to clean it.</comment>
        <translation>
            <numerusform>已跳过 %n 个注意目标 (%1)；要清理它们，请在 --safety 中指定 caution。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n targets (%1) to the Recycle Bin; they take their space until the bin is emptied.</source>
        <comment>Moved %n target (%1) to the Recycle Bin; it takes its space until the bin is emptied.</comment>
        <translation>
            <numerusform>已将 %n 个目标 (%1) 移至回收站；在清空回收站之前，它们仍占用空间。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n targets skipped</source>
        <comment>%n target skipped</comment>
        <translation>
            <numerusform>已跳过 %n 个目标</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <comment>%n error</comment>
        <translation>
            <numerusform>%n 个错误</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::ProjectFoldersButton</name>
    <message>
        <source>Add a folder of projects</source>
        <translation>添加项目文件夹</translation>
    </message>
    <message>
        <source>Project folders…</source>
        <translation>项目文件夹…</translation>
    </message>
    <message>
        <source>Adds a folder to look for projects&apos; build output in, for this session, and scans again</source>
        <translation>在本次会话中添加一个查找项目构建输出的文件夹，并重新扫描</translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::SorvantaApp</name>
    <message>
        <source>Space Map</source>
        <translation>空间地图</translation>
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
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Pick a drive</source>
        <translation>选择驱动器</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Choose folder…</source>
        <translation>选择文件夹…</translation>
    </message>
    <message>
        <source>Walk status</source>
        <translation>遍历状态</translation>
    </message>
    <message>
        <source>Where you are</source>
        <translation>当前位置</translation>
    </message>
    <message>
        <source>Show only this kind</source>
        <translation>仅显示此类型</translation>
    </message>
    <message>
        <source>Kinds</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Every kind</source>
        <translation>所有类型</translation>
    </message>
    <message>
        <source>Not changed for a year</source>
        <translation>一年未更改</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>最大的项目</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>占比</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Show in Explorer</source>
        <translation>在资源管理器中显示</translation>
    </message>
    <message>
        <source>Clean…</source>
        <translation>清理…</translation>
    </message>
    <message>
        <source>Move to Recycle Bin…</source>
        <translation>移至回收站…</translation>
    </message>
    <message>
        <source>Legend and totals by kind</source>
        <translation>图例和按类型合计</translation>
    </message>
    <message>
        <source>Measuring… %1 files, %2 — %3</source>
        <translation>正在测量… %1 个文件，%2 — %3</translation>
    </message>
    <message>
        <source>%1 — %2 free of %3</source>
        <translation>%1 — 可用 %2，共 %3</translation>
    </message>
    <message>
        <source>Measuring %1…</source>
        <translation>正在测量 %1…</translation>
    </message>
    <message>
        <source>%1 in %2 files and %3 folders (%4 on disk)</source>
        <translation>%1，共 %2 个文件和 %3 个文件夹 (占用磁盘 %4)</translation>
    </message>
    <message numerus="yes">
        <source>Access denied: %n folders, e.g. %1</source>
        <translation>
            <numerusform>拒绝访问：%n 个文件夹，例如 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleaning %1…</source>
        <translation>正在清理 %1…</translation>
    </message>
    <message>
        <source>Cleaned: %1 freed</source>
        <translation>已清理：释放了 %1</translation>
    </message>
    <message>
        <source>%1 stays: a protected folder (a drive, the profile, a known folder, the Windows or program folders) or what holds one never goes to the Recycle Bin from here.</source>
        <translation>%1 已保留：受保护的文件夹 (驱动器、用户配置文件、已知文件夹、Windows 或程序文件夹) 及包含它们的文件夹永远不会从这里移至回收站。</translation>
    </message>
    <message>
        <source>Move %1 (%2) to the Recycle Bin?</source>
        <translation>将 %1 (%2) 移至回收站？</translation>
    </message>
    <message>
        <source>Moved %1 to the Recycle Bin.</source>
        <translation>已将 %1 移至回收站。</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin; left it in place: %2</source>
        <translation>无法将 %1 移至回收站；已保留原处：%2</translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::SpaceMapView</name>
    <message>
        <source>Space map</source>
        <translation>空间地图</translation>
    </message>
    <message>
        <source>Tiles sized by the space each item takes; the list beside it holds the same items</source>
        <translation>图块大小按每个项目占用的空间而定；旁边的列表包含相同的项目</translation>
    </message>
    <message>
        <source>Pick a drive or a folder to see where its space went.</source>
        <translation>选择驱动器或文件夹，查看其空间都用在了哪里。</translation>
    </message>
</context>
</TS>
