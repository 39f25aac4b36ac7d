#!/usr/bin/env bash
# Makes (setup) or removes (cleanup) what the Windows-lane fixture tests need and a Windows
# program cannot make under Wine: Unix links, which appear as reparse points in listings, and
# uninstall entries in the three registry lists, written with reg.exe in the build's prefix.
# Usage: wine_fixture.sh setup|cleanup <fixture dir> <emulator>
set -euo pipefail
action=$1
fixture=$2
emulator=$3

uninstall='Software\Microsoft\Windows\CurrentVersion\Uninstall'
keys=(
  "HKLM\\$uninstall\\SorvantaFixtureAlpha|Sorvanta Fixture Alpha Suite (64-bit)"
  "HKLM\\Software\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\SorvantaFixtureBeta|Sorvanta Fixture BETA Tool"
  "HKCU\\$uninstall\\SorvantaFixtureGamma|Sorvanta Fixture Gamma App"
  "HKCU\\$uninstall\\SorvantaFixtureEmptyName|"
  "HKCU\\$uninstall\\SorvantaFixtureNoName|-"
)

reg() { "$emulator" reg "$@" >/dev/null; }

remove_keys() {
  for entry in "${keys[@]}"; do
    reg delete "${entry%%|*}" /f 2>/dev/null || true
  done
}

case $action in
  setup)
    rm -rf "$fixture"
    mkdir -p "$fixture/elsewhere" "$fixture/mixed" "$fixture/links_only" "$fixture/Temp"
    head -c 100000 /dev/zero >"$fixture/elsewhere/big.bin"
    head -c 100 /dev/zero >"$fixture/elsewhere/real.exe"
    head -c 5 /dev/zero >"$fixture/mixed/real.bin"
    ln -s ../elsewhere "$fixture/mixed/to_dir"
    ln -s .. "$fixture/mixed/loop"
    ln -s ../elsewhere "$fixture/links_only/to_dir"
    ln -s elsewhere "$fixture/link_itself"
    ln -s ../elsewhere "$fixture/Temp/linked_folder"
    head -c 10 /dev/zero >"$fixture/Temp/notes.txt"
    remove_keys
    for entry in "${keys[@]}"; do
      key=${entry%%|*}
      name=${entry#*|}
      if [ "$name" = "-" ]; then
        reg add "$key" /v Publisher /d "Sorvanta Fixture" /f
      else
        reg add "$key" /v DisplayName /d "$name" /f
      fi
    done
    ;;
  cleanup)
    remove_keys
    rm -rf "$fixture"
    ;;
  *)
    echo "usage: $0 setup|cleanup <fixture dir> <emulator>" >&2
    exit 2
    ;;
esac
