#!/usr/bin/env bash
# Checks every catalogue named in LINGUAS against the template made from the sources: whole (no entry
# untranslated or fuzzy once merged with the template) and sound (msgfmt --check: the header, plural forms, and
# each translation's numbered places the same as its English text's).
# Usage: catalogue_check.sh PO_FOLDER TEMPLATE
set -uo pipefail
po_dir=$1
template=$2
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

while read -r language; do
    case $language in '' | '#'*) continue ;; esac
    po=$po_dir/$language.po
    if [ ! -f "$po" ]; then
        echo "$language: LINGUAS names it but $po is missing"
        failed=1
        continue
    fi
    if ! msgfmt --check --output-file=/dev/null "$po" 2>"$work/check"; then
        echo "$language: msgfmt --check refuses $po:"
        cat "$work/check"
        failed=1
    fi
    msgmerge --quiet --no-fuzzy-matching --output-file="$work/merged.po" "$po" "$template"
    for kind in untranslated only-fuzzy; do
        msgattrib --$kind --no-obsolete --no-wrap "$work/merged.po" | grep '^msgid ' | grep -v '^msgid ""$' \
            >"$work/$kind"
        if [ -s "$work/$kind" ]; then
            echo "$language: ${kind#only-} entries in $po:"
            cat "$work/$kind"
            failed=1
        fi
    done
done <"$po_dir/LINGUAS"
exit $failed
