; The Windows installer: one user's copy of loxane.exe, a Start-menu entry
; and an entry under Apps & Features, with no administrator rights asked.
; Built by the "installer" target, which defines VERSION, FILE_VERSION,
; PUBLISHER, COPYRIGHT, EXE (the built loxane.exe), ICON and OUTFILE.

Unicode true
; The tool is a 64-bit program: a 64-bit installer refuses, with Windows'
; own message, a system it could not run on.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel user

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Loxane"

Name "Loxane"
OutFile "${OUTFILE}"
; Where Windows installs per-user programs; a reinstallation keeps the
; folder chosen the first time.
InstallDir "$LOCALAPPDATA\Programs\Loxane"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Loxane ${VERSION}"

VIProductVersion "${FILE_VERSION}"
VIFileVersion "${FILE_VERSION}"
VIAddVersionKey /LANG=1036 "ProductName" "Loxane"
VIAddVersionKey /LANG=1036 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "FileVersion" "${FILE_VERSION}"
VIAddVersionKey /LANG=1036 "FileDescription" "Installation de Loxane"
VIAddVersionKey /LANG=1036 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1036 "LegalCopyright" "${COPYRIGHT}"

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\loxane.exe"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

; Start menu and shortcuts of this user, not of every user.
Function .onInit
    SetShellVarContext current
FunctionEnd

Function un.onInit
    SetShellVarContext current
FunctionEnd

Section
    SetOutPath "$INSTDIR"
    File "/oname=loxane.exe" "${EXE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Loxane.lnk" "$INSTDIR\loxane.exe" "" "$INSTDIR\loxane.exe" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Loxane"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\loxane.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ; Apps & Features shows the size it is given, in KiB, measured here
    ; rather than guessed.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Only what the installer made, by name: a folder the user chose may hold
; files of their own, which stay, and so does the folder then.
Section "Uninstall"
    Delete "$INSTDIR\loxane.exe"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\Loxane.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
