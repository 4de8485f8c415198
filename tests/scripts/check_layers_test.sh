#!/usr/bin/env bash
# The layering check on small source trees of one file each: every row is a
# folder, the header one of its files includes, and whether the check lets
# it pass.
#   tests/scripts/check_layers_test.sh
set -uo pipefail
check=$(realpath "$(dirname "$0")/../../scripts/check-layers.sh")
cases=(
  # folder            included header                 passes
  "platform/classes   platform/system/window.h        yes"
  "platform/system    platform/classes/form.h         no"
  "textsource         foundation/named_items.h        yes"
  "editor             server/text_window.h            no"
  "host               editor/memo.h                   no"
  "server             editor/memo.h                   yes"
  "plugins/vhdl       server/text_module.h            yes"
  "plugins/sim        host/host_interfaces.h          yes"
  "plugins/sim        plugins/vhdl/corvel_module.h    yes"
  "plugins/vhdl       platform/classes/form.h         yes"
  "plugins/vhdl       editor/memo.h                   no"
  "plugins/sim        textsource/text_source.h        no"
  "plugins/vhdl       foundation/named_items.h        no"
  "plugins/sim        hostapp/host_window.h           no"
  "hostapp            host/host_interfaces.h          yes"
  "hostapp            platform/system/window.h        yes"
  "hostapp            hostapp/host_session.h          yes"
  "hostapp            editor/memo.h                   no"
  "hostapp            server/text_window.h            no"
  "hostapp            textsource/text_source.h        no"
  "hostapp            plugins/vhdl/corvel_module.h    no"
)
failures=0
for row in "${cases[@]}"; do
  read -r folder header passes <<<"$row"
  tree=$(mktemp -d)
  mkdir -p "$tree/$folder"
  printf '#include "%s"\n' "$header" >"$tree/$folder/unit.cpp"
  if bash "$check" "$tree" >"$tree.log" 2>&1; then got=yes; else got=no; fi
  if [[ $got != "$passes" ]]; then
    echo "FAILED: $folder including $header: expected passes=$passes, got $got" >&2
    sed 's/^/  /' "$tree.log" >&2
    failures=$((failures + 1))
  fi
  rm -rf "$tree" "$tree.log"
done
echo "${#cases[@]} rows, $failures failed"
((failures == 0))
