<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AgeFilterBox</name>
    <message>
        <source>Any age</source>
        <translation>すべての期間</translation>
    </message>
    <message>
        <source>Older than 1 day</source>
        <translation>1 日以上前</translation>
    </message>
    <message>
        <source>Older than 1 week</source>
        <translation>1 週間以上前</translation>
    </message>
    <message>
        <source>Older than 1 month</source>
        <translation>1 か月以上前</translation>
    </message>
    <message>
        <source>Age filter</source>
        <translation>期間フィルター</translation>
    </message>
    <message>
        <source>Ages to offer</source>
        <translation>対象にする期間</translation>
    </message>
    <message>
        <source>Offer only files not changed within this time</source>
        <translation>この期間内に変更されていないファイルだけを対象にします</translation>
    </message>
</context>
<context>
    <name>BoostTab</name>
    <message>
        <source>⚡ RUN ONE-CLICK GAME BOOST</source>
        <translation>⚡ ワンクリック ゲーム ブーストを実行</translation>
    </message>
    <message>
        <source>Instantly trim background process RAM, flush GPU DirectX/NVIDIA/AMD shader caches, and reset network DNS for stutter-free gaming performance.</source>
        <translation>バックグラウンド プロセスのメモリを解放し、GPU の DirectX/NVIDIA/AMD シェーダー キャッシュを消去し、DNS をリセットして、カクつきのないゲーム環境にします。</translation>
    </message>
    <message>
        <source>🚀 GAME &amp; SYSTEM RAM BOOSTER</source>
        <translation>🚀 ゲーム &amp; システム メモリ ブースター</translation>
    </message>
    <message>
        <source>Optimization diagnostics log</source>
        <translation>最適化の診断ログ</translation>
    </message>
    <message>
        <source>System Optimizer Ready.</source>
        <translation>システム最適化の準備ができました。</translation>
    </message>
    <message>
        <source>Click &apos;Run One-Click Game Boost&apos; to optimize RAM, GPU caches, and network latency.</source>
        <translation>[ワンクリック ゲーム ブーストを実行] をクリックすると、メモリ、GPU キャッシュ、ネットワーク遅延を最適化します。</translation>
    </message>
    <message>
        <source>📋 Optimization Diagnostics Log</source>
        <translation>📋 最適化の診断ログ</translation>
    </message>
    <message>
        <source>System RAM Memory: %1 Used (%2%)</source>
        <translation>システム メモリ: %1 使用中 (%2%)</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>合計: %1</translation>
    </message>
    <message>
        <source>Available: %1</source>
        <translation>利用可能: %1</translation>
    </message>
    <message>
        <source>⏳ Optimizing Performance...</source>
        <translation>⏳ パフォーマンスを最適化しています...</translation>
    </message>
    <message>
        <source>[BOOST] Starting Game Boost pipeline...</source>
        <translation>[BOOST] ゲーム ブーストを開始しています...</translation>
    </message>
    <message>
        <source>[RAM] Trimmed memory across %1 active background processes.</source>
        <translation>[RAM] %1 個のバックグラウンド プロセスのメモリを削減しました。</translation>
    </message>
    <message>
        <source>[RAM] Reclaimed %1 of physical RAM!</source>
        <translation>[RAM] 物理メモリを %1 解放しました!</translation>
    </message>
    <message>
        <source>[RAM] No measurable change in the physical RAM in use.</source>
        <translation>[RAM] 使用中の物理メモリに目立った変化はありません。</translation>
    </message>
    <message>
        <source>[GPU] Cleared %1 of compiled GPU Shader Caches.</source>
        <translation>[GPU] コンパイル済みの GPU シェーダー キャッシュを %1 消去しました。</translation>
    </message>
    <message>
        <source>[NET] Flushed Windows DNS Resolver Cache successfully.</source>
        <translation>[NET] Windows の DNS リゾルバー キャッシュを消去しました。</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>理由不明</translation>
    </message>
    <message>
        <source>[NET] The DNS resolver cache was not flushed: %1.</source>
        <translation>[NET] DNS リゾルバー キャッシュを消去できませんでした: %1。</translation>
    </message>
    <message>
        <source>Last boost: the DNS flush failed (%1).</source>
        <translation>前回のブースト: DNS の消去に失敗しました (%1)。</translation>
    </message>
    <message>
        <source>=== BOOST COMPLETE ===</source>
        <translation>=== ブースト完了 ===</translation>
    </message>
    <message>
        <source>Total Space &amp; Memory Reclaimed: %1</source>
        <translation>解放した領域とメモリの合計: %1</translation>
    </message>
</context>
<context>
    <name>TargetListModel</name>
    <message>
        <source>Total: %1 (%2)</source>
        <translation>合計: %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets</source>
        <comment>%Ln target</comment>
        <translation>
            <numerusform>%Ln 件の対象</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <comment>%Ln item</comment>
        <translation>
            <numerusform>%Ln 個の項目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanerTab</name>
    <message>
        <source>🔎 Search targets by name, path, or extension...</source>
        <translation>🔎 名前、パス、拡張子で対象を検索...</translation>
    </message>
    <message>
        <source>Search targets</source>
        <translation>対象を検索</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>すべて解除</translation>
    </message>
    <message>
        <source>Safe &amp; Recommended Only</source>
        <translation>安全 &amp; 推奨のみ</translation>
    </message>
    <message>
        <source>Ticks every target the search shows</source>
        <translation>検索結果のすべての対象にチェックを付けます</translation>
    </message>
    <message>
        <source>Unticks every target the search shows</source>
        <translation>検索結果のすべての対象のチェックを外します</translation>
    </message>
    <message>
        <source>Ticks the Safe and Recommended targets the search shows and unticks its Caution ones</source>
        <translation>検索結果の安全と推奨の対象にチェックを付け、注意の対象のチェックを外します</translation>
    </message>
    <message>
        <source>No targets match “%1”</source>
        <translation>「%1」に一致する対象はありません</translation>
    </message>
    <message>
        <source>Click &apos;Scan System&apos; to analyze system junk, developer caches, and browser storage.</source>
        <translation>[システムをスキャン] をクリックすると、システムの不要ファイル、開発者キャッシュ、ブラウザーのデータを分析します。</translation>
    </message>
</context>
<context>
    <name>CategoryView</name>
    <message>
        <source>Targets to clean</source>
        <translation>クリーンアップする対象</translation>
    </message>
</context>
<context>
    <name>CleanProgressModal</name>
    <message>
        <source>Preparing operation...</source>
        <translation>操作を準備しています...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Developed by @tovelbranck ↗</source>
        <translation>開発: @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Cleanup log</source>
        <translation>クリーンアップ ログ</translation>
    </message>
    <message>
        <source>Processed %1/%2 | %3: %4</source>
        <translation>処理済み %1/%2 | %3: %4</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <comment>%Ln item</comment>
        <translation>
            <numerusform>%Ln 個の項目</numerusform>
        </translation>
    </message>
    <message>
        <source>Would free</source>
        <translation>解放予定</translation>
    </message>
    <message>
        <source>Freed</source>
        <translation>解放済み</translation>
    </message>
    <message>
        <source> | In the Recycle Bin: %1</source>
        <translation> | ごみ箱内: %1</translation>
    </message>
    <message>
        <source>[WOULD CLEAN] %1</source>
        <translation>[削除予定] %1</translation>
    </message>
    <message>
        <source>[RECYCLED] %1</source>
        <translation>[ごみ箱へ移動] %1</translation>
    </message>
    <message>
        <source>[CLEAN] %1</source>
        <translation>[削除] %1</translation>
    </message>
    <message>
        <source>✅ Dry Run Complete</source>
        <translation>✅ テスト実行が完了しました</translation>
    </message>
    <message>
        <source>Dry run: %1 would be freed; nothing was deleted</source>
        <translation>テスト実行: %1 を解放できます。何も削除されていません</translation>
    </message>
    <message>
        <source>=== SUMMARY ===</source>
        <translation>=== 概要 ===</translation>
    </message>
    <message>
        <source>Would be freed: %1 (dry run: nothing was deleted)</source>
        <translation>解放予定: %1 (テスト実行: 何も削除されていません)</translation>
    </message>
    <message>
        <source>✅ Cleanup Operation Complete!</source>
        <translation>✅ クリーンアップが完了しました!</translation>
    </message>
    <message>
        <source>Reclaimed %1 of disk space; %2 moved to the Recycle Bin.</source>
        <translation>ディスク領域を %1 解放し、%2 をごみ箱に移動しました。</translation>
    </message>
    <message>
        <source>Successfully reclaimed %1 of disk space!</source>
        <translation>ディスク領域を %1 解放しました!</translation>
    </message>
    <message>
        <source>Total Space Reclaimed: %1</source>
        <translation>解放した領域の合計: %1</translation>
    </message>
    <message>
        <source>Moved to the Recycle Bin: %1 (not freed until it is emptied)</source>
        <translation>ごみ箱に移動: %1 (ごみ箱を空にするまで解放されません)</translation>
    </message>
    <message>
        <source>Skipped/Locked items: %1</source>
        <translation>スキップ/ロックされた項目: %1</translation>
    </message>
    <message>
        <source>[NOT RECYCLED] %1</source>
        <translation>[ごみ箱へ移動できず] %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>ConfirmEntry</name>
    <message>
        <source>Path: %1</source>
        <translation>パス: %1</translation>
    </message>
    <message>
        <source>, check before cleaning</source>
        <translation>、クリーンアップ前に確認してください</translation>
    </message>
</context>
<context>
    <name>ConfirmList</name>
    <message>
        <source>Targets to be cleaned</source>
        <translation>クリーンアップされる対象</translation>
    </message>
</context>
<context>
    <name>ConfirmModal</name>
    <message>
        <source>🧹 Confirm System Cleanup - Sorvanta Studio</source>
        <translation>🧹 システムのクリーンアップの確認 - Sorvanta Studio</translation>
    </message>
    <message>
        <source>Move Recommended and Caution items to the Recycle Bin</source>
        <translation>推奨と注意の項目をごみ箱に移動する</translation>
    </message>
    <message>
        <source>I confirm and want to delete the selected items listed above.</source>
        <translation>上記の選択した項目を削除することを確認しました。</translation>
    </message>
    <message>
        <source>Cancel / Keep Files</source>
        <translation>キャンセル / ファイルを保持</translation>
    </message>
    <message>
        <source>⚡ Clean Files Now</source>
        <translation>⚡ 今すぐクリーンアップ</translation>
    </message>
    <message>
        <source>🧹 Confirm System Cleanup</source>
        <translation>🧹 システムのクリーンアップの確認</translation>
    </message>
    <message>
        <source>Developed by @tovelbranck ↗</source>
        <translation>開発: @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Ready to free up %1 of disk space</source>
        <translation>%1 のディスク領域を解放できます</translation>
    </message>
    <message numerus="yes">
        <source>You have selected %Ln targets for cleanup. </source>
        <comment>You have selected %Ln target for cleanup. </comment>
        <translation>
            <numerusform>%Ln 件の対象をクリーンアップ用に選択しました。 </numerusform>
        </translation>
    </message>
    <message>
        <source>The Safe ones will be deleted from your computer; the Recommended and Caution ones (%1) go to the Recycle Bin, where they take their space until it is emptied.</source>
        <translation>安全の対象はコンピューターから削除されます。推奨と注意の対象 (%1) はごみ箱に移動され、ごみ箱を空にするまで領域を使用します。</translation>
    </message>
    <message>
        <source>The files listed below will be safely deleted from your computer.</source>
        <translation>以下のファイルはコンピューターから安全に削除されます。</translation>
    </message>
    <message>
        <source> (Includes custom app leftover folders selected by you).</source>
        <translation> (選択したカスタム アプリの残存フォルダーを含みます)。</translation>
    </message>
</context>
<context>
    <name>CreditButton</name>
    <message>
        <source>Opens %1 in the browser</source>
        <translation>%1 をブラウザーで開きます</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>%1&apos;s Chromium disk cache, recognised by the files Chromium writes for it. Made again as the app needs it.</source>
        <translation>%1 の Chromium ディスク キャッシュ (Chromium が書き込むファイルで識別)。アプリが必要に応じて再作成します。</translation>
    </message>
    <message>
        <source>Crash reports (memory dumps) Crashpad saved for %1.</source>
        <translation>Crashpad が %1 のために保存したクラッシュ レポート (メモリ ダンプ)。</translation>
    </message>
    <message>
        <source>Spotify Offline Cache &amp; Data</source>
        <translation>Spotify オフライン キャッシュ &amp; データ</translation>
    </message>
    <message>
        <source>Cached songs and audio streams from Spotify.</source>
        <translation>Spotify のキャッシュされた曲とオーディオ ストリーム。</translation>
    </message>
    <message>
        <source>Discord Media &amp; GPU Cache</source>
        <translation>Discord メディア &amp; GPU キャッシュ</translation>
    </message>
    <message>
        <source>Discord app media cache and Electron runtime cache.</source>
        <translation>Discord アプリのメディア キャッシュと Electron ランタイム キャッシュ。</translation>
    </message>
    <message>
        <source>Slack App Cache</source>
        <translation>Slack アプリ キャッシュ</translation>
    </message>
    <message>
        <source>Slack webview assets and image cache.</source>
        <translation>Slack の Web ビュー アセットと画像キャッシュ。</translation>
    </message>
    <message>
        <source>Thunderbird Cache</source>
        <translation>Thunderbird キャッシュ</translation>
    </message>
    <message>
        <source>Web content Thunderbird downloaded for messages and its pages, and the scripts it compiled to start faster. Mail stays in the profile.</source>
        <translation>Thunderbird がメッセージとそのページのためにダウンロードした Web コンテンツと、起動を速くするためにコンパイルしたスクリプト。メールはプロファイルに残ります。</translation>
    </message>
    <message>
        <source>Flatpak App Caches</source>
        <translation>Flatpak アプリ キャッシュ</translation>
    </message>
    <message>
        <source>The cache folder of each Flatpak app. Apps make their caches again; one that keeps media for offline use downloads it again.</source>
        <translation>各 Flatpak アプリのキャッシュ フォルダー。アプリはキャッシュを再作成します。オフライン用にメディアを保持するアプリは再ダウンロードします。</translation>
    </message>
    <message>
        <source>Snap App Caches</source>
        <translation>Snap アプリ キャッシュ</translation>
    </message>
    <message>
        <source>The cache folder of each snap. Apps make their caches again; one that keeps media for offline use downloads it again.</source>
        <translation>各 snap のキャッシュ フォルダー。アプリはキャッシュを再作成します。オフライン用にメディアを保持するアプリは再ダウンロードします。</translation>
    </message>
    <message>
        <source>Google Chrome Cache</source>
        <translation>Google Chrome キャッシュ</translation>
    </message>
    <message>
        <source>Google Chrome web cache, script bytecode cache, and GPU shader cache.</source>
        <translation>Google Chrome の Web キャッシュ、スクリプト バイトコード キャッシュ、GPU シェーダー キャッシュ。</translation>
    </message>
    <message>
        <source>Chromium Cache</source>
        <translation>Chromium キャッシュ</translation>
    </message>
    <message>
        <source>Chromium web cache, script bytecode cache, and GPU shader cache.</source>
        <translation>Chromium の Web キャッシュ、スクリプト バイトコード キャッシュ、GPU シェーダー キャッシュ。</translation>
    </message>
    <message>
        <source>Microsoft Edge Cache</source>
        <translation>Microsoft Edge キャッシュ</translation>
    </message>
    <message>
        <source>Microsoft Edge browser HTTP cache, script cache, and shader cache.</source>
        <translation>Microsoft Edge ブラウザーの HTTP キャッシュ、スクリプト キャッシュ、シェーダー キャッシュ。</translation>
    </message>
    <message>
        <source>Mozilla Firefox Cache</source>
        <translation>Mozilla Firefox キャッシュ</translation>
    </message>
    <message>
        <source>Mozilla Firefox offline web cache and media cache files.</source>
        <translation>Mozilla Firefox のオフライン Web キャッシュとメディア キャッシュ ファイル。</translation>
    </message>
    <message>
        <source>Mozilla Firefox Startup Cache</source>
        <translation>Mozilla Firefox 起動キャッシュ</translation>
    </message>
    <message>
        <source>Scripts and interface files Firefox compiled to start faster. Made again on its next start.</source>
        <translation>Firefox が起動を速くするためにコンパイルしたスクリプトとインターフェイス ファイル。次回の起動時に再作成されます。</translation>
    </message>
    <message>
        <source>Brave Browser Cache</source>
        <translation>Brave ブラウザー キャッシュ</translation>
    </message>
    <message>
        <source>Brave privacy browser disk cache and V8 JS code cache.</source>
        <translation>プライバシー ブラウザー Brave のディスク キャッシュと V8 JS コード キャッシュ。</translation>
    </message>
    <message>
        <source>Vivaldi Browser Cache</source>
        <translation>Vivaldi ブラウザー キャッシュ</translation>
    </message>
    <message>
        <source>Vivaldi web browser cache data.</source>
        <translation>Vivaldi Web ブラウザーのキャッシュ データ。</translation>
    </message>
    <message>
        <source>NPM Package Cache</source>
        <translation>NPM パッケージ キャッシュ</translation>
    </message>
    <message>
        <source>Downloaded NPM packages and tarballs. Automatically re-downloaded when npm install runs.</source>
        <translation>ダウンロードされた NPM パッケージと tarball。npm install の実行時に自動的に再ダウンロードされます。</translation>
    </message>
    <message>
        <source>Yarn Cache</source>
        <translation>Yarn キャッシュ</translation>
    </message>
    <message>
        <source>Yarn package manager cached tarballs and metadata.</source>
        <translation>Yarn パッケージ マネージャーのキャッシュされた tarball とメタデータ。</translation>
    </message>
    <message>
        <source>PNPM Cache Store</source>
        <translation>PNPM キャッシュ ストア</translation>
    </message>
    <message>
        <source>PNPM global package content addressable store.</source>
        <translation>PNPM のグローバルなコンテンツ アドレス指定パッケージ ストア。</translation>
    </message>
    <message>
        <source>Python Pip Wheel Cache</source>
        <translation>Python Pip Wheel キャッシュ</translation>
    </message>
    <message>
        <source>Cached Python wheels and PyPI HTTP download cache.</source>
        <translation>キャッシュされた Python wheel と PyPI の HTTP ダウンロード キャッシュ。</translation>
    </message>
    <message>
        <source>Poetry &amp; UV Cache</source>
        <translation>Poetry &amp; UV キャッシュ</translation>
    </message>
    <message>
        <source>Poetry virtual environment artifact cache and UV fast-pip package cache.</source>
        <translation>Poetry の仮想環境アーティファクト キャッシュと UV (高速 pip) のパッケージ キャッシュ。</translation>
    </message>
    <message>
        <source>Gradle Build &amp; Dependency Cache</source>
        <translation>Gradle ビルド &amp; 依存関係キャッシュ</translation>
    </message>
    <message>
        <source>Downloaded Gradle JARs, transformed classes, and daemon build logs.</source>
        <translation>ダウンロードされた Gradle の JAR、変換済みクラス、デーモンのビルド ログ。</translation>
    </message>
    <message>
        <source>Maven Local Build Cache</source>
        <translation>Maven ローカル ビルド キャッシュ</translation>
    </message>
    <message>
        <source>Maven local repository: downloaded dependencies, and the builds of your own projects that mvn install put there. Dependencies download again on the next build; your own builds must be built again.</source>
        <translation>Maven ローカル リポジトリ: ダウンロードされた依存関係と、mvn install で置かれた自分のプロジェクトのビルド。依存関係は次回のビルドで再ダウンロードされますが、自分のビルドは再度ビルドする必要があります。</translation>
    </message>
    <message>
        <source>Rust Cargo Registry Cache</source>
        <translation>Rust Cargo レジストリ キャッシュ</translation>
    </message>
    <message>
        <source>Rust cargo downloaded crate source archives and git index databases.</source>
        <translation>Rust cargo がダウンロードした crate のソース アーカイブと git インデックス データベース。</translation>
    </message>
    <message>
        <source>Go Build Cache</source>
        <translation>Go ビルド キャッシュ</translation>
    </message>
    <message>
        <source>Compiled Go object files, packages, and module download archives.</source>
        <translation>コンパイル済みの Go オブジェクト ファイル、パッケージ、モジュールのダウンロード アーカイブ。</translation>
    </message>
    <message>
        <source>VS Code Caches</source>
        <translation>VS Code キャッシュ</translation>
    </message>
    <message>
        <source>VS Code web cache, compiled code of past versions, and downloaded extension packages.</source>
        <translation>VS Code の Web キャッシュ、以前のバージョンのコンパイル済みコード、ダウンロードされた拡張機能パッケージ。</translation>
    </message>
    <message>
        <source>JetBrains System Caches</source>
        <translation>JetBrains システム キャッシュ</translation>
    </message>
    <message>
        <source>Indexes, logs and temporary files of each IntelliJ, PyCharm and other JetBrains IDE version. Projects are indexed again when next opened.</source>
        <translation>IntelliJ、PyCharm などの JetBrains IDE の各バージョンのインデックス、ログ、一時ファイル。プロジェクトは次回開くときに再インデックスされます。</translation>
    </message>
    <message>
        <source>File system caches of each IntelliJ, PyCharm and other JetBrains IDE version. They hold the file contents of the IDE&apos;s Local History too, which is lost with them.</source>
        <translation>IntelliJ、PyCharm などの JetBrains IDE の各バージョンのファイル システム キャッシュ。IDE のローカル履歴のファイル内容も含まれ、一緒に失われます。</translation>
    </message>
    <message>
        <source>NuGet Global Packages</source>
        <translation>NuGet グローバル パッケージ</translation>
    </message>
    <message>
        <source>Extracted NuGet packages used by .NET builds. Restored again by the next dotnet restore.</source>
        <translation>.NET のビルドで使われる展開済みの NuGet パッケージ。次回の dotnet restore で復元されます。</translation>
    </message>
    <message>
        <source>NuGet HTTP Cache</source>
        <translation>NuGet HTTP キャッシュ</translation>
    </message>
    <message>
        <source>Downloaded NuGet package files and feed responses.</source>
        <translation>ダウンロードされた NuGet パッケージ ファイルとフィードの応答。</translation>
    </message>
    <message>
        <source>Bun Install Cache</source>
        <translation>Bun インストール キャッシュ</translation>
    </message>
    <message>
        <source>Packages downloaded by bun install. Bun hard-links them into projects, so the size shown counts files that projects may share; deleting the cache frees only what no project links to.</source>
        <translation>bun install でダウンロードされたパッケージ。Bun はこれらをプロジェクトにハード リンクするため、表示サイズにはプロジェクトと共有されるファイルも含まれます。キャッシュを削除して解放されるのは、どのプロジェクトからもリンクされていない分だけです。</translation>
    </message>
    <message>
        <source>Deno Module Cache</source>
        <translation>Deno モジュール キャッシュ</translation>
    </message>
    <message>
        <source>Remote modules, npm packages and compiled code cached by Deno.</source>
        <translation>Deno がキャッシュしたリモート モジュール、npm パッケージ、コンパイル済みコード。</translation>
    </message>
    <message>
        <source>Test Automation Browsers</source>
        <translation>テスト自動化ブラウザー</translation>
    </message>
    <message>
        <source>Browser builds downloaded by Playwright and Puppeteer. Downloaded again on the next install.</source>
        <translation>Playwright と Puppeteer がダウンロードしたブラウザー ビルド。次回のインストール時に再ダウンロードされます。</translation>
    </message>
    <message>
        <source>Cypress Binary Cache</source>
        <translation>Cypress バイナリ キャッシュ</translation>
    </message>
    <message>
        <source>Cypress test runner binaries for every installed version.</source>
        <translation>インストール済みの各バージョンの Cypress テスト ランナー バイナリ。</translation>
    </message>
    <message>
        <source>Electron Download Cache</source>
        <translation>Electron ダウンロード キャッシュ</translation>
    </message>
    <message>
        <source>Electron release archives downloaded for builds and installs.</source>
        <translation>ビルドとインストールのためにダウンロードされた Electron リリース アーカイブ。</translation>
    </message>
    <message>
        <source>node-gyp Headers Cache</source>
        <translation>node-gyp ヘッダー キャッシュ</translation>
    </message>
    <message>
        <source>Node.js headers downloaded to build native addons.</source>
        <translation>ネイティブ アドオンのビルド用にダウンロードされた Node.js ヘッダー。</translation>
    </message>
    <message>
        <source>ccache Compiler Cache</source>
        <translation>ccache コンパイラ キャッシュ</translation>
    </message>
    <message>
        <source>Cached C and C++ compiler outputs. Builds run slower until it fills again.</source>
        <translation>キャッシュされた C/C++ コンパイラの出力。再びたまるまでビルドが遅くなります。</translation>
    </message>
    <message>
        <source>Composer Cache</source>
        <translation>Composer キャッシュ</translation>
    </message>
    <message>
        <source>PHP packages and metadata downloaded by Composer.</source>
        <translation>Composer がダウンロードした PHP パッケージとメタデータ。</translation>
    </message>
    <message>
        <source>Thumbnail Cache</source>
        <translation>縮小表示キャッシュ</translation>
    </message>
    <message>
        <source>Cached previews of images and documents made by file managers. Made again when needed.</source>
        <translation>ファイル マネージャーが作成した画像やドキュメントのプレビュー。必要に応じて再作成されます。</translation>
    </message>
    <message>
        <source>Font Cache</source>
        <translation>フォント キャッシュ</translation>
    </message>
    <message>
        <source>Lists of the fonts in your font folders that fontconfig keeps so programs start faster. Made again when a program next looks for fonts.</source>
        <translation>fontconfig がプログラムの起動を速くするために保持する、フォント フォルダー内のフォントの一覧。プログラムが次にフォントを探すときに再作成されます。</translation>
    </message>
    <message>
        <source>Colour Conversion Cache</source>
        <translation>色変換キャッシュ</translation>
    </message>
    <message>
        <source>The fastest pixel format conversions babl measured for GIMP and GEGL. Measured again when needed.</source>
        <translation>babl が GIMP と GEGL のために計測した最速のピクセル形式変換。必要に応じて再計測されます。</translation>
    </message>
    <message>
        <source>dconf Change Flag</source>
        <translation>dconf 変更フラグ</translation>
    </message>
    <message>
        <source>The file dconf marks when settings change, kept in the cache folder when there is no runtime folder. Your settings are kept elsewhere and stay.</source>
        <translation>設定が変わったときに dconf が印を付けるファイル。ランタイム フォルダーがない場合にキャッシュ フォルダーに置かれます。設定自体は別の場所に保存され、残ります。</translation>
    </message>
    <message>
        <source>Files and folders you moved to the Trash, waiting to be permanently deleted.</source>
        <translation>ゴミ箱に移動したファイルとフォルダー。完全に削除されるのを待っています。</translation>
    </message>
    <message>
        <source>APT Package Downloads</source>
        <translation>APT パッケージのダウンロード</translation>
    </message>
    <message>
        <source>Package files downloaded by apt for installs and upgrades already done.</source>
        <translation>インストールとアップグレードが済んだ apt のダウンロード済みパッケージ ファイル。</translation>
    </message>
    <message>
        <source>systemd Core Dumps</source>
        <translation>systemd コア ダンプ</translation>
    </message>
    <message>
        <source>Memory images of crashed programs kept by systemd-coredump for debugging.</source>
        <translation>デバッグ用に systemd-coredump が保持する、クラッシュしたプログラムのメモリ イメージ。</translation>
    </message>
    <message>
        <source>NVIDIA OpenGL &amp; Vulkan Cache</source>
        <translation>NVIDIA OpenGL &amp; Vulkan キャッシュ</translation>
    </message>
    <message>
        <source>Compiled OpenGL, Vulkan, and CUDA compute shader cache.</source>
        <translation>コンパイル済みの OpenGL、Vulkan、CUDA コンピューティング シェーダー キャッシュ。</translation>
    </message>
    <message>
        <source>Mesa Shader Cache</source>
        <translation>Mesa シェーダー キャッシュ</translation>
    </message>
    <message>
        <source>Compiled OpenGL and Vulkan shaders of the Mesa drivers (AMD, Intel and others). Games recompile them on their next start.</source>
        <translation>Mesa ドライバー (AMD、Intel など) のコンパイル済み OpenGL と Vulkan シェーダー。ゲームは次回の起動時に再コンパイルします。</translation>
    </message>
    <message>
        <source>Steam Shader Pre-Caching</source>
        <translation>Steam シェーダー事前キャッシュ</translation>
    </message>
    <message>
        <source>Shaders Steam compiled or downloaded for each game. Games recompile them on their next start.</source>
        <translation>Steam が各ゲーム用にコンパイルまたはダウンロードしたシェーダー。ゲームは次回の起動時に再コンパイルします。</translation>
    </message>
    <message>
        <source>Opera Browser Cache</source>
        <translation>Opera ブラウザー キャッシュ</translation>
    </message>
    <message>
        <source>Opera web browser cache and asset storage.</source>
        <translation>Opera Web ブラウザーのキャッシュとアセット ストレージ。</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Google Chrome profile. Chrome fills them again as pages are visited.</source>
        <translation>すべての Google Chrome プロファイルの Web、スクリプト、GPU シェーダー キャッシュ。ページを表示するたびに Chrome が再作成します。</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Google Chrome profiles. Rebuilt or downloaded again as Chrome needs them.</source>
        <translation>すべての Google Chrome プロファイルで共有される GPU シェーダー キャッシュとダウンロード済みのコンポーネント更新。Chrome が必要に応じて再作成または再ダウンロードします。</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Microsoft Edge profile. Edge fills them again as pages are visited.</source>
        <translation>すべての Microsoft Edge プロファイルの Web、スクリプト、GPU シェーダー キャッシュ。ページを表示するたびに Edge が再作成します。</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Microsoft Edge profiles. Rebuilt or downloaded again as Edge needs them.</source>
        <translation>すべての Microsoft Edge プロファイルで共有される GPU シェーダー キャッシュとダウンロード済みのコンポーネント更新。Edge が必要に応じて再作成または再ダウンロードします。</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Brave profile. Brave fills them again as pages are visited.</source>
        <translation>すべての Brave プロファイルの Web、スクリプト、GPU シェーダー キャッシュ。ページを表示するたびに Brave が再作成します。</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Brave profiles. Rebuilt or downloaded again as Brave needs them.</source>
        <translation>すべての Brave プロファイルで共有される GPU シェーダー キャッシュとダウンロード済みのコンポーネント更新。Brave が必要に応じて再作成または再ダウンロードします。</translation>
    </message>
    <message>
        <source>Web, script and GPU shader caches of every Vivaldi profile. Vivaldi fills them again as pages are visited.</source>
        <translation>すべての Vivaldi プロファイルの Web、スクリプト、GPU シェーダー キャッシュ。ページを表示するたびに Vivaldi が再作成します。</translation>
    </message>
    <message>
        <source>GPU shader caches and downloaded component updates shared by all Vivaldi profiles. Rebuilt or downloaded again as Vivaldi needs them.</source>
        <translation>すべての Vivaldi プロファイルで共有される GPU シェーダー キャッシュとダウンロード済みのコンポーネント更新。Vivaldi が必要に応じて再作成または再ダウンロードします。</translation>
    </message>
    <message>
        <source>VS Code Workspace Storage &amp; Cache</source>
        <translation>VS Code ワークスペース ストレージ &amp; キャッシュ</translation>
    </message>
    <message>
        <source>What VS Code and its extensions keep for each folder or workspace opened: open editors, layout, extension data and chat sessions. Every workspace starts afresh without it.</source>
        <translation>VS Code とその拡張機能が、開いた各フォルダーやワークスペースについて保持するもの: 開いているエディター、レイアウト、拡張機能のデータ、チャット セッション。これがないと各ワークスペースは初期状態から始まります。</translation>
    </message>
    <message>
        <source>VS Code web cache, compiled code of past versions, and extension caches. Made again as VS Code needs them.</source>
        <translation>VS Code の Web キャッシュ、以前のバージョンのコンパイル済みコード、拡張機能のキャッシュ。VS Code が必要に応じて再作成します。</translation>
    </message>
    <message>
        <source>Indexes, logs and temporary files of each IntelliJ, PyCharm and Android Studio version. Projects are indexed again when next opened.</source>
        <translation>IntelliJ、PyCharm、Android Studio の各バージョンのインデックス、ログ、一時ファイル。プロジェクトは次回開くときに再インデックスされます。</translation>
    </message>
    <message>
        <source>File system caches of each IntelliJ, PyCharm and Android Studio version. They hold the file contents of the IDE&apos;s Local History too, which is lost with them.</source>
        <translation>IntelliJ、PyCharm、Android Studio の各バージョンのファイル システム キャッシュ。IDE のローカル履歴のファイル内容も含まれ、一緒に失われます。</translation>
    </message>
    <message>
        <source>NuGet HTTP &amp; Plugin Cache</source>
        <translation>NuGet HTTP &amp; プラグイン キャッシュ</translation>
    </message>
    <message>
        <source>Downloaded NuGet package files and plugin query results. Downloaded again when a restore needs them.</source>
        <translation>ダウンロードされた NuGet パッケージ ファイルとプラグインの照会結果。復元で必要になると再ダウンロードされます。</translation>
    </message>
    <message>
        <source>Every NuGet package restored on this machine, unpacked. Each .NET project downloads its packages again on its next restore.</source>
        <translation>このコンピューターで復元されたすべての NuGet パッケージ (展開済み)。各 .NET プロジェクトは次回の復元時にパッケージを再ダウンロードします。</translation>
    </message>
    <message>
        <source>Packages downloaded by bun install. Downloaded again when bun install next runs.</source>
        <translation>bun install でダウンロードされたパッケージ。次回 bun install を実行すると再ダウンロードされます。</translation>
    </message>
    <message>
        <source>Remote modules, npm packages and compiled code cached by Deno. Downloaded and compiled again on the next run.</source>
        <translation>Deno がキャッシュしたリモート モジュール、npm パッケージ、コンパイル済みコード。次回の実行時に再ダウンロードと再コンパイルが行われます。</translation>
    </message>
    <message>
        <source>Composer Package Cache</source>
        <translation>Composer パッケージ キャッシュ</translation>
    </message>
    <message>
        <source>PHP package archives and repository metadata cached by Composer. Downloaded again on the next install.</source>
        <translation>Composer がキャッシュした PHP パッケージ アーカイブとリポジトリ メタデータ。次回のインストール時に再ダウンロードされます。</translation>
    </message>
    <message>
        <source>Node.js headers and libraries downloaded to build native addons. Downloaded again at the next native build.</source>
        <translation>ネイティブ アドオンのビルド用にダウンロードされた Node.js ヘッダーとライブラリ。次回のネイティブ ビルドで再ダウンロードされます。</translation>
    </message>
    <message>
        <source>Electron release archives downloaded by npm installs. Downloaded again when needed.</source>
        <translation>npm install でダウンロードされた Electron リリース アーカイブ。必要に応じて再ダウンロードされます。</translation>
    </message>
    <message>
        <source>Playwright Test Browsers</source>
        <translation>Playwright テスト ブラウザー</translation>
    </message>
    <message>
        <source>Browser builds downloaded by playwright install. Tests cannot start until they are installed again.</source>
        <translation>playwright install でダウンロードされたブラウザー ビルド。再インストールするまでテストを開始できません。</translation>
    </message>
    <message>
        <source>Puppeteer Test Browsers</source>
        <translation>Puppeteer テスト ブラウザー</translation>
    </message>
    <message>
        <source>Chrome and Firefox builds downloaded for Puppeteer. Scripts cannot start them until they are installed again.</source>
        <translation>Puppeteer 用にダウンロードされた Chrome と Firefox のビルド。再インストールするまでスクリプトから起動できません。</translation>
    </message>
    <message>
        <source>Cypress app versions downloaded for test projects. Each project needs cypress install before its next run.</source>
        <translation>テスト プロジェクト用にダウンロードされた Cypress アプリのバージョン。各プロジェクトは次回の実行前に cypress install が必要です。</translation>
    </message>
    <message>
        <source>Gradle Wrapper Distributions</source>
        <translation>Gradle Wrapper ディストリビューション</translation>
    </message>
    <message>
        <source>Whole Gradle versions downloaded by gradlew. Each project downloads its version again on its next build.</source>
        <translation>gradlew がダウンロードした Gradle の各バージョン全体。各プロジェクトは次回のビルドで自分のバージョンを再ダウンロードします。</translation>
    </message>
    <message>
        <source>NVIDIA DirectX Shader Cache</source>
        <translation>NVIDIA DirectX シェーダー キャッシュ</translation>
    </message>
    <message>
        <source>Compiled DirectX shader cache for NVIDIA GeForce GPUs. Automatically re-compiled by games as needed.</source>
        <translation>NVIDIA GeForce GPU 用のコンパイル済み DirectX シェーダー キャッシュ。ゲームが必要に応じて自動的に再コンパイルします。</translation>
    </message>
    <message>
        <source>AMD Radeon Shader Cache</source>
        <translation>AMD Radeon シェーダー キャッシュ</translation>
    </message>
    <message>
        <source>Compiled DirectX, OpenGL, and Vulkan shader pipeline caches for AMD Radeon graphics.</source>
        <translation>AMD Radeon グラフィックス用のコンパイル済み DirectX、OpenGL、Vulkan シェーダー パイプライン キャッシュ。</translation>
    </message>
    <message>
        <source>DirectX D3D Shader Cache</source>
        <translation>DirectX D3D シェーダー キャッシュ</translation>
    </message>
    <message>
        <source>Universal Windows DirectX 11/12 graphics pipeline compiled shader cache.</source>
        <translation>Windows 共通の DirectX 11/12 グラフィックス パイプラインのコンパイル済みシェーダー キャッシュ。</translation>
    </message>
    <message>
        <source>Intel Arc &amp; HD Graphics Shader Cache</source>
        <translation>Intel Arc &amp; HD Graphics シェーダー キャッシュ</translation>
    </message>
    <message>
        <source>Compiled shader cache for Intel Arc and Iris Xe graphics processors.</source>
        <translation>Intel Arc と Iris Xe グラフィックス プロセッサ用のコンパイル済みシェーダー キャッシュ。</translation>
    </message>
    <message>
        <source>User Temporary Files</source>
        <translation>ユーザーの一時ファイル</translation>
    </message>
    <message>
        <source>Temporary files created by running applications. Safe to remove.</source>
        <translation>実行中のアプリケーションが作成した一時ファイル。安全に削除できます。</translation>
    </message>
    <message>
        <source>Windows System Temp</source>
        <translation>Windows システムの一時ファイル</translation>
    </message>
    <message>
        <source>System-level temporary files created by Windows OS services.</source>
        <translation>Windows のサービスが作成したシステムの一時ファイル。</translation>
    </message>
    <message>
        <source>Windows Crash Dumps &amp; WER</source>
        <translation>Windows クラッシュ ダンプ &amp; エラー報告</translation>
    </message>
    <message>
        <source>Memory dump files (.dmp) and error reporting diagnostics generated during app crashes.</source>
        <translation>アプリのクラッシュ時に作成されたメモリ ダンプ ファイル (.dmp) とエラー報告の診断データ。</translation>
    </message>
    <message>
        <source>Windows Update Download Cache</source>
        <translation>Windows Update ダウンロード キャッシュ</translation>
    </message>
    <message>
        <source>Downloaded installation packages for Windows Updates already installed.</source>
        <translation>インストール済みの Windows Update のダウンロードされたインストール パッケージ。</translation>
    </message>
    <message>
        <source>Windows Prefetch Cache</source>
        <translation>Windows プリフェッチ キャッシュ</translation>
    </message>
    <message>
        <source>Prefetch data used to speed up application launch times. Cleaning can free space but apps may launch slightly slower initially.</source>
        <translation>アプリケーションの起動を速くするためのプリフェッチ データ。削除すると領域を解放できますが、しばらくはアプリの起動が少し遅くなることがあります。</translation>
    </message>
    <message>
        <source>Windows System Logs &amp; Setup Diagnostics</source>
        <translation>Windows システム ログ &amp; セットアップ診断</translation>
    </message>
    <message>
        <source>Diagnostic logs and installation history reports.</source>
        <translation>診断ログとインストール履歴のレポート。</translation>
    </message>
    <message>
        <source>Windows Thumbnail &amp; Icon Cache</source>
        <translation>Windows 縮小表示 &amp; アイコン キャッシュ</translation>
    </message>
    <message>
        <source>Cached image and document thumbnail database files (thumbcache_*.db).</source>
        <translation>画像やドキュメントの縮小表示をキャッシュしたデータベース ファイル (thumbcache_*.db)。</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>ごみ箱</translation>
    </message>
    <message>
        <source>Deleted files stored in the Windows Recycle Bin waiting to be permanently purged.</source>
        <translation>Windows のごみ箱に保存され、完全に削除されるのを待っている削除済みファイル。</translation>
    </message>
    <message>
        <source>Scanning Cleaning Rules...</source>
        <translation>クリーンアップ ルールをスキャンしています...</translation>
    </message>
    <message>
        <source>Scanning Developer &amp; Build Caches...</source>
        <translation>開発者 &amp; ビルド キャッシュをスキャンしています...</translation>
    </message>
    <message>
        <source>Scanning System Junk &amp; Prefetch...</source>
        <translation>システムの不要ファイル &amp; プリフェッチをスキャンしています...</translation>
    </message>
    <message>
        <source>Scanning Web Browser Caches...</source>
        <translation>Web ブラウザー キャッシュをスキャンしています...</translation>
    </message>
    <message>
        <source>Scanning Application Leftovers...</source>
        <translation>アプリケーションの残存データをスキャンしています...</translation>
    </message>
    <message>
        <source>Scanning GPU Shader Caches...</source>
        <translation>GPU シェーダー キャッシュをスキャンしています...</translation>
    </message>
    <message>
        <source>Scanning Suspicious Temp Executables...</source>
        <translation>一時フォルダー内の不審な実行ファイルをスキャンしています...</translation>
    </message>
    <message>
        <source>Microsoft Teams Cache</source>
        <translation>Microsoft Teams キャッシュ</translation>
    </message>
    <message>
        <source>Microsoft Teams call logs, avatar cache, and temporary data.</source>
        <translation>Microsoft Teams の通話ログ、アバター キャッシュ、一時データ。</translation>
    </message>
    <message>
        <source>Zoom Meeting Logs &amp; Temp</source>
        <translation>Zoom ミーティング ログ &amp; 一時ファイル</translation>
    </message>
    <message>
        <source>Zoom video conferencing log files.</source>
        <translation>Zoom ビデオ会議のログ ファイル。</translation>
    </message>
    <message>
        <source>Temp Binary/Script: %1</source>
        <translation>一時バイナリ/スクリプト: %1</translation>
    </message>
    <message>
        <source>Standalone executable or script file (%1) dropped in Temporary directory. Usually leftover installer binaries or unwanted dropped scripts.</source>
        <translation>一時ディレクトリに置かれた単独の実行ファイルまたはスクリプト (%1)。通常はインストーラーの残りや不要なスクリプトです。</translation>
    </message>
    <message>
        <source>Temp Dropped Executable Folder: %1</source>
        <translation>一時フォルダー内の実行ファイル フォルダー: %1</translation>
    </message>
    <message>
        <source>Temporary folder containing executable binaries (%1+ files). Safe to purge.</source>
        <translation>実行可能バイナリ (%1 個以上のファイル) を含む一時フォルダー。安全に削除できます。</translation>
    </message>
    <message>
        <source>Orphaned AppData: %1</source>
        <translation>孤立した AppData: %1</translation>
    </message>
    <message>
        <source>Orphaned AppData directory from uninstalled application &apos;%1&apos;. No matching installed app found in Windows Registry. It holds only caches, logs and temporary files, none changed for %2 days, and no installed program names it.</source>
        <translation>アンインストールされたアプリケーション「%1」の孤立した AppData ディレクトリ。Windows レジストリに一致するインストール済みアプリはありません。キャッシュ、ログ、一時ファイルのみを含み、%2 日間変更がなく、どのインストール済みプログラムもこれを参照していません。</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>推奨</translation>
    </message>
    <message>
        <source>Caution</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Developer Caches</source>
        <translation>開発者キャッシュ</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>システムの不要ファイル</translation>
    </message>
    <message>
        <source>Browser Caches</source>
        <translation>ブラウザー キャッシュ</translation>
    </message>
    <message>
        <source>App Leftovers &amp; Logs</source>
        <translation>アプリの残存データ &amp; ログ</translation>
    </message>
    <message>
        <source>Suspicious Temp Executables</source>
        <translation>一時フォルダー内の不審な実行ファイル</translation>
    </message>
    <message>
        <source>Custom Targets</source>
        <translation>カスタム対象</translation>
    </message>
    <message>
        <source>Initializing system detectors...</source>
        <translation>システム検出機能を初期化しています...</translation>
    </message>
    <message>
        <source>Scan completed!</source>
        <translation>スキャンが完了しました!</translation>
    </message>
    <message>
        <source>Failed to clean &apos;%1&apos;: %2</source>
        <translation>「%1」をクリーンアップできませんでした: %2</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 個の項目</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 個の項目</translation>
    </message>
    <message>
        <source>Kept %1: %2</source>
        <translation>%1 を保持しました: %2</translation>
    </message>
    <message>
        <source>Kept in use: %1</source>
        <translation>使用中のため保持: %1</translation>
    </message>
    <message>
        <source>Kept %1 in use: %2</source>
        <translation>使用中の %1 を保持しました: %2</translation>
    </message>
    <message>
        <source>Kept %1 %2: %3</source>
        <translation>%1 (%2) を保持しました: %3</translation>
    </message>
    <message>
        <source>Locked file in use: %1</source>
        <translation>使用中のロックされたファイル: %1</translation>
    </message>
    <message>
        <source>%1 is too large for the Recycle Bin; left in place.</source>
        <translation>%1 はごみ箱には大きすぎるため、そのまま残しました。</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin; left it in place: %2.</source>
        <translation>%1 をごみ箱に移動できなかったため、そのまま残しました: %2。</translation>
    </message>
    <message>
        <source>Could not move %1 of %2 to the Recycle Bin; left it in place: %3.</source>
        <translation>%2 のうち %1 をごみ箱に移動できなかったため、そのまま残しました: %3。</translation>
    </message>
    <message>
        <source>Could not move %1 of %2 to the Recycle Bin; left them in place: %3.</source>
        <translation>%2 のうち %1 をごみ箱に移動できなかったため、そのまま残しました: %3。</translation>
    </message>
    <message>
        <source>%1 of %2 is too large for the Recycle Bin; left in place.</source>
        <translation>%2 のうち %1 はごみ箱には大きすぎるため、そのまま残しました。</translation>
    </message>
    <message>
        <source>%1 of %2 are too large for the Recycle Bin; left in place.</source>
        <translation>%2 のうち %1 はごみ箱には大きすぎるため、そのまま残しました。</translation>
    </message>
    <message>
        <source>Rule &apos;%1&apos; %2; left out.</source>
        <translation>ルール「%1」を除外しました (%2)。</translation>
    </message>
    <message>
        <source>Kept %1 item %2</source>
        <translation>%1 個の項目を保持しました (%2)</translation>
    </message>
    <message>
        <source>Kept %1 items %2</source>
        <translation>%1 個の項目を保持しました (%2)</translation>
    </message>
    <message>
        <source>TEMP points at %1, which is not a temporary folder; skipped</source>
        <translation>TEMP が指す %1 は一時フォルダーではないため、スキップしました</translation>
    </message>
    <message>
        <source>%1 points at %2, which is not an application-data folder; its leftovers are not searched</source>
        <translation>%1 が指す %2 はアプリケーション データ フォルダーではないため、その残存データは検索されません</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>ゴミ箱</translation>
    </message>
    <message>
        <source>Drive C</source>
        <translation>C ドライブ</translation>
    </message>
    <message>
        <source>%1: when it last changed is unknown; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>%1: 最終変更日時は不明です。次回のビルドで再作成されますが、時間がかかります。%4 の %3 フォルダー: ロック ファイルに記載されていないもの (手動でインストールしたパッケージなど) が含まれている可能性があり、それは失われます。</translation>
    </message>
    <message>
        <source>%1: not touched for %2 days. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>%1: %2 日間変更されていません。%4 の %3 フォルダー: ロック ファイルに記載されていないもの (手動でインストールしたパッケージなど) が含まれている可能性があり、それは失われます。</translation>
    </message>
    <message>
        <source>in use: changed today; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>使用中: 今日変更されました。次回のビルドで再作成されますが、時間がかかります。%4 の %3 フォルダー: ロック ファイルに記載されていないもの (手動でインストールしたパッケージなど) が含まれている可能性があり、それは失われます。</translation>
    </message>
    <message>
        <source>in use: changed 1 day ago; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>使用中: 1 日前に変更されました。次回のビルドで再作成されますが、時間がかかります。%4 の %3 フォルダー: ロック ファイルに記載されていないもの (手動でインストールしたパッケージなど) が含まれている可能性があり、それは失われます。</translation>
    </message>
    <message>
        <source>in use: changed %2 days ago; the next build recreates it, which takes time. %3 folder of %4: it may hold what no lock file names (a package installed by hand), which would be lost.</source>
        <translation>使用中: %2 日前に変更されました。次回のビルドで再作成されますが、時間がかかります。%4 の %3 フォルダー: ロック ファイルに記載されていないもの (手動でインストールしたパッケージなど) が含まれている可能性があり、それは失われます。</translation>
    </message>
    <message>
        <source>%1: when it last changed is unknown; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>%1: 最終変更日時は不明です。次回のビルドで再作成されますが、時間がかかります。%4 の %3 ビルド出力。ツールによって再作成されます。</translation>
    </message>
    <message>
        <source>%1: not touched for %2 days. %3 build output of %4, made again by its tools.</source>
        <translation>%1: %2 日間変更されていません。%4 の %3 ビルド出力。ツールによって再作成されます。</translation>
    </message>
    <message>
        <source>in use: changed today; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>使用中: 今日変更されました。次回のビルドで再作成されますが、時間がかかります。%4 の %3 ビルド出力。ツールによって再作成されます。</translation>
    </message>
    <message>
        <source>in use: changed 1 day ago; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>使用中: 1 日前に変更されました。次回のビルドで再作成されますが、時間がかかります。%4 の %3 ビルド出力。ツールによって再作成されます。</translation>
    </message>
    <message>
        <source>in use: changed %2 days ago; the next build recreates it, which takes time. %3 build output of %4, made again by its tools.</source>
        <translation>使用中: %2 日前に変更されました。次回のビルドで再作成されますが、時間がかかります。%4 の %3 ビルド出力。ツールによって再作成されます。</translation>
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
        <translation> 管理者 </translation>
    </message>
    <message>
        <source> USER MODE </source>
        <translation> ユーザー モード </translation>
    </message>
    <message>
        <source>by @tovelbranck ↗</source>
        <translation>開発: @tovelbranck ↗</translation>
    </message>
    <message>
        <source>Master System &amp; Developer Build Cache Reclaimer</source>
        <translation>システム &amp; 開発者ビルド キャッシュ クリーナー</translation>
    </message>
    <message>
        <source>🔍 Scan System</source>
        <translation>🔍 システムをスキャン</translation>
    </message>
    <message>
        <source>🧪 Dry Run</source>
        <translation>🧪 テスト実行</translation>
    </message>
    <message>
        <source>🧹 Clean Selected</source>
        <translation>🧹 選択項目をクリーンアップ</translation>
    </message>
    <message>
        <source>%1: %2 free of %3 (%4% used)</source>
        <translation>%1: 空き領域 %2/%3 (%4% 使用中)</translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message>
        <source>B</source>
        <translation>バイト</translation>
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
        <translation>🔍 システムをスキャン</translation>
    </message>
    <message>
        <source>%1 currently used (%2%)</source>
        <translation>%1 使用中 (%2%)</translation>
    </message>
    <message>
        <source>Sorvanta Studio v2.0 - Performance &amp; Gaming Suite</source>
        <translation>Sorvanta Studio v2.0 - パフォーマンス &amp; ゲーミング スイート</translation>
    </message>
    <message>
        <source>Total Scanned Junk</source>
        <translation>スキャンした不要ファイルの合計</translation>
    </message>
    <message numerus="yes">
        <source>%Ln total targets found</source>
        <comment>%Ln total target found</comment>
        <translation>
            <numerusform>%Ln 件の対象を検出</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected for Cleanup</source>
        <translation>クリーンアップ用に選択</translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets selected</source>
        <comment>%Ln target selected</comment>
        <translation>
            <numerusform>%Ln 件の対象を選択済み</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: Free Space</source>
        <translation>%1: 空き領域</translation>
    </message>
    <message>
        <source>🧹 Junk &amp; Cache Cleaner</source>
        <translation>🧹 不要ファイル &amp; キャッシュ クリーナー</translation>
    </message>
    <message>
        <source>🚀 Game &amp; RAM Booster</source>
        <translation>🚀 ゲーム &amp; メモリ ブースター</translation>
    </message>
    <message>
        <source>⏳ Scanning...</source>
        <translation>⏳ スキャンしています...</translation>
    </message>
    <message numerus="yes">
        <source>%Ln total targets found in %1s</source>
        <comment>%Ln total target found in %1s</comment>
        <translation>
            <numerusform>%Ln 件の対象を検出 (%1 秒)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln targets selected for purge</source>
        <comment>%Ln target selected for purge</comment>
        <translation>
            <numerusform>%Ln 件の対象を削除用に選択済み</numerusform>
        </translation>
    </message>
    <message>
        <source>No Targets Selected</source>
        <translation>対象が選択されていません</translation>
    </message>
    <message>
        <source>Please check at least one item or category to clean.</source>
        <translation>クリーンアップする項目またはカテゴリを 1 つ以上チェックしてください。</translation>
    </message>
    <message>
        <source>🧪 Dry-Run Simulation</source>
        <translation>🧪 テスト実行 (シミュレーション)</translation>
    </message>
    <message>
        <source>🧹 System Cache Cleanup</source>
        <translation>🧹 システム キャッシュのクリーンアップ</translation>
    </message>
</context>
<context>
    <name>SpaceMap</name>
    <message>
        <source>Documents</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>ピクチャ</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Archives and disk images</source>
        <translation>アーカイブとディスク イメージ</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Safe junk: %1</source>
        <translation>安全な不要ファイル: %1</translation>
    </message>
    <message>
        <source>Recommended: %1</source>
        <translation>推奨: %1</translation>
    </message>
    <message>
        <source>Caution: %1</source>
        <translation>注意: %1</translation>
    </message>
    <message>
        <source>%1, %2% of the folder above</source>
        <translation>%1 (上位フォルダーの %2%)</translation>
    </message>
    <message>
        <source>Last changed %1</source>
        <translation>最終変更日: %1</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message numerus="yes">
        <source>Clean interrupted: reclaimed %1 of disk space; %2 of %n targets were handled, the rest left untouched.</source>
        <comment>Clean interrupted: reclaimed %1 of disk space; %2 of %n target was handled, the rest left untouched.</comment>
        <translation>
            <numerusform>クリーンアップが中断されました: ディスク領域を %1 解放しました。%n 件の対象のうち %2 件を処理し、残りはそのままです。</numerusform>
        </translation>
    </message>
    <message>
        <source>✅ Clean Finished! Reclaimed %1 of disk space.</source>
        <translation>✅ クリーンアップが完了しました! ディスク領域を %1 解放しました。</translation>
    </message>
    <message>
        <source>Not everything was cleaned: %1, %2.</source>
        <translation>すべてはクリーンアップされませんでした: %1、%2。</translation>
    </message>
    <message>
        <source>Master System &amp; Developer Cache Cleaner</source>
        <translation>システム &amp; 開発者キャッシュの総合クリーナー</translation>
    </message>
    <message>
        <source>ADMINISTRATOR</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>USER MODE</source>
        <translation>ユーザー モード</translation>
    </message>
    <message>
        <source>Privilege Status: %1</source>
        <translation>権限の状態: %1</translation>
    </message>
    <message>
        <source>Scan Analysis Complete (%1s)</source>
        <translation>スキャン分析が完了しました (%1 秒)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Targets Count</source>
        <translation>対象数</translation>
    </message>
    <message>
        <source>Reclaimable Size</source>
        <translation>解放可能なサイズ</translation>
    </message>
    <message>
        <source>TOTAL RECLAIMABLE</source>
        <translation>解放可能な合計</translation>
    </message>
    <message>
        <source>Only files changed more than %1 ago are offered.</source>
        <translation>%1 以上前に変更されたファイルだけを対象にします。</translation>
    </message>
    <message>
        <source>Excluded: %1.</source>
        <translation>除外: %1。</translation>
    </message>
    <message>
        <source>Analyzing disk caches...</source>
        <translation>ディスク キャッシュを分析しています...</translation>
    </message>
    <message>
        <source>No junk caches found. System is clean!</source>
        <translation>不要なキャッシュは見つかりませんでした。システムはクリーンです!</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to clean (Recommended and Caution ones to the Recycle Bin) %1 across %n targets?</source>
        <comment>Are you sure you want to clean (Recommended and Caution ones to the Recycle Bin) %1 across %n target?</comment>
        <translation>
            <numerusform>%n 件の対象にわたる %1 をクリーンアップしますか? (推奨と注意の対象はごみ箱へ)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to permanently delete %1 across %n targets?</source>
        <comment>Are you sure you want to permanently delete %1 across %n target?</comment>
        <translation>
            <numerusform>%n 件の対象にわたる %1 を完全に削除しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleanup cancelled by user.</source>
        <translation>クリーンアップはユーザーによってキャンセルされました。</translation>
    </message>
    <message>
        <source>DRY-RUN SIMULATION</source>
        <translation>テスト実行 (シミュレーション)</translation>
    </message>
    <message>
        <source>CLEANUP TO THE RECYCLE BIN</source>
        <translation>ごみ箱へのクリーンアップ</translation>
    </message>
    <message>
        <source>PERMANENT CLEANUP</source>
        <translation>完全なクリーンアップ</translation>
    </message>
    <message>
        <source>Executing %1...</source>
        <translation>%1 を実行しています...</translation>
    </message>
    <message>
        <source>Cleaning...</source>
        <translation>クリーンアップしています...</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>処理中: %1</translation>
    </message>
    <message>
        <source>Please enter Y or N</source>
        <translation>Y または N を入力してください</translation>
    </message>
    <message numerus="yes">
        <source>Includes %n Caution targets (review before answering):</source>
        <comment>Includes %n Caution target (review before answering):</comment>
        <translation>
            <numerusform>注意の対象が %n 件含まれています (回答前に確認してください):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left %n Caution targets alone (%1); name caution in --safety to clean them.</source>
        <comment>Left %n Caution target alone (%1); name caution in --safety to clean it.</comment>
        <translation>
            <numerusform>注意の対象 %n 件 (%1) はそのままにしました。クリーンアップするには --safety に caution を指定してください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n targets (%1) to the Recycle Bin; they take their space until the bin is emptied.</source>
        <comment>Moved %n target (%1) to the Recycle Bin; it takes its space until the bin is emptied.</comment>
        <translation>
            <numerusform>%n 件の対象 (%1) をごみ箱に移動しました。ごみ箱を空にするまで領域を使用します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n targets skipped</source>
        <comment>%n target skipped</comment>
        <translation>
            <numerusform>%n 件の対象をスキップ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <comment>%n error</comment>
        <translation>
            <numerusform>%n 件のエラー</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::ProjectFoldersButton</name>
    <message>
        <source>Add a folder of projects</source>
        <translation>プロジェクト フォルダーを追加</translation>
    </message>
    <message>
        <source>Project folders…</source>
        <translation>プロジェクト フォルダー…</translation>
    </message>
    <message>
        <source>Adds a folder to look for projects&apos; build output in, for this session, and scans again</source>
        <translation>プロジェクトのビルド出力を探すフォルダーをこのセッションに追加し、再スキャンします</translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::SorvantaApp</name>
    <message>
        <source>Space Map</source>
        <translation>スペース マップ</translation>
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
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Pick a drive</source>
        <translation>ドライブを選択</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Choose folder…</source>
        <translation>フォルダーを選択…</translation>
    </message>
    <message>
        <source>Walk status</source>
        <translation>走査の状態</translation>
    </message>
    <message>
        <source>Where you are</source>
        <translation>現在の場所</translation>
    </message>
    <message>
        <source>Show only this kind</source>
        <translation>この種類のみ表示</translation>
    </message>
    <message>
        <source>Kinds</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Every kind</source>
        <translation>すべての種類</translation>
    </message>
    <message>
        <source>Not changed for a year</source>
        <translation>1 年間変更なし</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>最大の項目</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>割合</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Show in Explorer</source>
        <translation>エクスプローラーで表示</translation>
    </message>
    <message>
        <source>Clean…</source>
        <translation>クリーンアップ…</translation>
    </message>
    <message>
        <source>Move to Recycle Bin…</source>
        <translation>ごみ箱に移動…</translation>
    </message>
    <message>
        <source>Legend and totals by kind</source>
        <translation>凡例と種類別の合計</translation>
    </message>
    <message>
        <source>Measuring… %1 files, %2 — %3</source>
        <translation>測定しています… %1 個のファイル、%2 — %3</translation>
    </message>
    <message>
        <source>%1 — %2 free of %3</source>
        <translation>%1 — 空き領域 %2/%3</translation>
    </message>
    <message>
        <source>Measuring %1…</source>
        <translation>%1 を測定しています…</translation>
    </message>
    <message>
        <source>%1 in %2 files and %3 folders (%4 on disk)</source>
        <translation>%1 (%2 個のファイル、%3 個のフォルダー、ディスク上のサイズ %4)</translation>
    </message>
    <message numerus="yes">
        <source>Access denied: %n folders, e.g. %1</source>
        <translation>
            <numerusform>アクセス拒否: %n 個のフォルダー (例: %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleaning %1…</source>
        <translation>%1 をクリーンアップしています…</translation>
    </message>
    <message>
        <source>Cleaned: %1 freed</source>
        <translation>クリーンアップ完了: %1 を解放しました</translation>
    </message>
    <message>
        <source>%1 stays: a protected folder (a drive, the profile, a known folder, the Windows or program folders) or what holds one never goes to the Recycle Bin from here.</source>
        <translation>%1 はそのまま残ります: 保護されたフォルダー (ドライブ、プロファイル、既知のフォルダー、Windows やプログラムのフォルダー) とそれを含むフォルダーは、ここからごみ箱に移動されることはありません。</translation>
    </message>
    <message>
        <source>Move %1 (%2) to the Recycle Bin?</source>
        <translation>%1 (%2) をごみ箱に移動しますか?</translation>
    </message>
    <message>
        <source>Moved %1 to the Recycle Bin.</source>
        <translation>%1 をごみ箱に移動しました。</translation>
    </message>
    <message>
        <source>Could not move %1 to the Recycle Bin; left it in place: %2</source>
        <translation>%1 をごみ箱に移動できなかったため、そのまま残しました: %2</translation>
    </message>
</context>
<context>
    <name>sorvanta::ui::SpaceMapView</name>
    <message>
        <source>Space map</source>
        <translation>スペース マップ</translation>
    </message>
    <message>
        <source>Tiles sized by the space each item takes; the list beside it holds the same items</source>
        <translation>各項目が使用する領域に応じた大きさのタイル。横の一覧にも同じ項目が表示されます</translation>
    </message>
    <message>
        <source>Pick a drive or a folder to see where its space went.</source>
        <translation>ドライブまたはフォルダーを選択すると、領域の使用状況を確認できます。</translation>
    </message>
</context>
</TS>
