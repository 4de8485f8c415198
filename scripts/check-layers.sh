#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own.
# Dependencies point downwards only:
#   plugins -> server -> host, editor -> textsource -> foundation -> platform
# (platform/classes above platform/system; host and editor side by side).
# The plug-ins reach the component only through the server's classes, and
# the stand-in host sees a plug-in only through the host contract, as a
# host written elsewhere would.
#   scripts/check-layers.sh [source tree]    (the repository by default)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
declare -A allowed=(
  [platform/system]="platform/system"
  [platform/classes]="platform/system platform/classes"
  [foundation]="platform foundation"
  [textsource]="platform foundation textsource"
  [editor]="platform foundation textsource editor"
  [host]="platform foundation textsource host"
  [server]="platform foundation textsource editor host server"
  [plugins]="platform host server plugins"
  [hostapp]="platform host hostapp"
)
layers="platform/system platform/classes platform foundation textsource editor host server plugins hostapp tests bench"
status=0
for folder in "${!allowed[@]}"; do
  [[ -d $folder ]] || continue
  while IFS= read -r line; do
    file=${line%%:*}
    # Matched in the shell, not by a program per line: thousands of
    # includes, and CI may run on a machine busy with other work.
    [[ ${line#*:} =~ include[[:space:]]*\"([^\"]+)\" ]] || continue
    header=${BASH_REMATCH[1]}
    ok=0
    for below in ${allowed[$folder]}; do
      [[ $header == "$below"/* ]] && ok=1
    done
    # Includes of the file's own folder by a bare name, and outside headers,
    # are not layer includes.
    top=0
    for layer in $layers; do
      [[ $header == "$layer"/* ]] && top=1
    done
    if ((top && !ok)); then
      echo "$file includes $header, a layer above $folder" >&2
      status=1
    fi
  done < <(grep -rn --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include "' "$folder" | sed -E 's/^([^:]+):[0-9]+:/\1:/' || true)
done
((status == 0)) && echo "layers: every include points downwards"
exit $status
