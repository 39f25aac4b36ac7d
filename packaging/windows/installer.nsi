; The Windows installer: a per-user install without administrator rights into
; %LOCALAPPDATA%\Programs\Sorvanta Studio, a Start-menu shortcut, an uninstaller and the entry
; in Settings > Apps. scripts/package-windows defines VERSION, ICON (the .ico of the installer),
; OUTFILE, FILES_INSTALLED and FILES_REMOVED (generated lists of the folder's files).
; A 64-bit installer for a 64-bit program (it also runs where 32-bit support is missing, as in
; a 64-bit-only Wine).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define PRODUCT "Sorvanta Studio"
!define PUBLISHER "Sorvanta Studio"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\SorvantaStudio"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\sorvanta.exe"
!define MUI_FINISHPAGE_RUN_TEXT "$(START_TEXT)"
; The installer asks in the program's languages, first offering the one Windows displays, and its
; uninstaller speaks the language chosen then.
!define MUI_LANGDLL_REGISTRY_ROOT HKCU
!define MUI_LANGDLL_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "InstallerLanguage"
!define MUI_LANGDLL_ALLLANGUAGES

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Turkish"
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "Korean"
!insertmacro MUI_LANGUAGE "Arabic"
!insertmacro MUI_RESERVEFILE_LANGDLL

LangString START_TEXT ${LANG_ENGLISH} "Start ${PRODUCT}"
LangString START_TEXT ${LANG_GERMAN} "${PRODUCT} starten"
LangString START_TEXT ${LANG_FRENCH} "Lancer ${PRODUCT}"
LangString START_TEXT ${LANG_SPANISH} "Iniciar ${PRODUCT}"
LangString START_TEXT ${LANG_ITALIAN} "Avvia ${PRODUCT}"
LangString START_TEXT ${LANG_PORTUGUESEBR} "Iniciar o ${PRODUCT}"
LangString START_TEXT ${LANG_POLISH} "Uruchom ${PRODUCT}"
LangString START_TEXT ${LANG_RUSSIAN} "Запустить ${PRODUCT}"
LangString START_TEXT ${LANG_TURKISH} "${PRODUCT} uygulamasını başlat"
LangString START_TEXT ${LANG_JAPANESE} "${PRODUCT} を起動する"
LangString START_TEXT ${LANG_SIMPCHINESE} "启动 ${PRODUCT}"
LangString START_TEXT ${LANG_KOREAN} "${PRODUCT} 실행"
LangString START_TEXT ${LANG_ARABIC} "تشغيل ${PRODUCT}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "${PUBLISHER}"

Function .onInit
  SetShellVarContext current
  !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Function un.onInit
  SetShellVarContext current
  !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

Section "Install"
  SetOutPath "$INSTDIR"
  !include "${FILES_INSTALLED}"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\sorvanta.exe" "" "$INSTDIR\sorvanta.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\sorvanta.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; Only what the installer put there is removed, so a folder the user chose that held other files
; keeps them.
Section "Uninstall"
  !include "${FILES_REMOVED}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
