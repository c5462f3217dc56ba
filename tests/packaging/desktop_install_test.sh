#!/usr/bin/env bash
# What `cmake --install` and `make package` put on a desktop, checked the way a distribution checks it, and the
# menu launcher run the way a menu runs it.
# Usage: desktop_install_test.sh files|launcher|package BUILD_DIR APP_ID CMAKE CPACK
set -euo pipefail

what=$1 build=$2 app_id=$3 cmake=$4 cpack=$5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

install_into_root() {
    "$cmake" --install "$build" --prefix "$root/usr" >/dev/null
}

desktop_key() { # file key
    sed -n "s/^$2=//p" "$1"
}

check_files() {
    install_into_root
    local desktop=$root/usr/share/applications/$app_id.desktop
    local metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
    for f in usr/games/quorvel usr/libexec/quorvel/quorvel-launcher; do
        [ -x "$root/$f" ] || fail "$f is not installed as a program"
    done
    check_sound_module
    check_chart_module
    for f in "$desktop" "$metainfo" "$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg"; do
        [ -f "$f" ] || fail "${f#"$root"/} is not installed"
    done
    check_icons
    check_manual_page
    check_translations "$root"

    desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the menu entry"
    appstreamcli validate --no-net --strict --explain "$metainfo" || fail "appstreamcli refuses the metainfo"
    # The tree check also ties the metainfo's launchable to the installed menu entry.
    appstreamcli validate-tree --no-net --strict --explain "$root" || fail "appstreamcli refuses the installed tree"

    # Neither validator looks at where the entry points, so a launcher or icon of another prefix passes them.
    local exec
    exec=$(desktop_key "$desktop" Exec)
    [ "$exec" = "$root/usr/libexec/quorvel/quorvel-launcher" ] || fail "Exec is '$exec', not this install's launcher"
    [ "$(desktop_key "$desktop" Icon)" = "$app_id" ] || fail "Icon does not name the installed icon"
    local categories
    categories=$(desktop_key "$desktop" Categories)
    for c in Education Math Game KidsGame; do
        [[ ";$categories" == *";$c;"* ]] || fail "Categories lack $c: $categories"
    done
}

# Every language in po/LINGUAS comes with its catalogue and speaks in the menu entry and the store listing; the
# pseudo-language, for checking screens, stays in the build tree.
check_translations() { # root
    local desktop=$1/usr/share/applications/$app_id.desktop metainfo=$1/usr/share/metainfo/$app_id.metainfo.xml
    local language key
    while read -r language; do
        case $language in '' | '#'*) continue ;; esac
        [ -f "$1/usr/share/locale/$language/LC_MESSAGES/quorvel.mo" ] ||
            fail "the $language catalogue is not in /usr/share/locale"
        for key in GenericName Comment Keywords; do
            local translated
            translated=$(desktop_key "$desktop" "$key\[$language\]")
            [ -n "$translated" ] && [ "$translated" != "$(desktop_key "$desktop" "$key")" ] ||
                fail "the menu entry's $key is not in $language"
        done
        grep -q "<summary xml:lang=\"$language\">" "$metainfo" || fail "the store listing's summary is not in $language"
        grep -q "<p xml:lang=\"$language\">" "$metainfo" || fail "the store listing's description is not in $language"
    done <"$(dirname "$0")/../../po/LINGUAS"
    [ ! -e "$1/usr/share/locale/pseudo" ] || fail "the pseudo-language is installed"
}

# Menus and docks pick the size nearest to theirs; a missing size is scaled from another and blurs.
check_icons() {
    local size png
    for size in 16 24 32 48 64 128 256; do
        png=$root/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png
        if [ ! -f "$png" ]; then
            fail "no ${size}px icon"
        elif [[ "$(file -b "$png")" != "PNG image data, $size x $size,"* ]]; then
            fail "the ${size}px icon is $(file -b "$png")"
        fi
    done
}

# man warns on stderr about what groff could not set (a bad macro, a line it cannot break or fit) and still renders.
check_manual_page() {
    local page=$root/usr/share/man/man6/quorvel.6.gz warnings
    [ -f "$page" ] || { fail "no manual page in section 6"; return; }
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "the manual page renders with warnings: $warnings"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q '^FILES' || fail "the manual page has no FILES"
}

# The sounds come from a module that the game loads after the title has painted, found beside the program's
# folder; the program itself starts without the sound library.
check_sound_module() {
    local module=$root/usr/lib/games/quorvel/libquorvel_sound_effects.so
    [ -f "$module" ] || fail "the sound module is not in /usr/lib/games/quorvel"
    if readelf -d "$root/usr/games/quorvel" | grep -q 'NEEDED.*libQt6Multimedia'; then
        fail "the program loads Qt Multimedia at start"
    fi
    readelf -d "$module" | grep -q 'NEEDED.*libQt6Multimedia' ||
        fail "the sound module does not bring Qt Multimedia"
}

# The class overview's chart the same way: Qt Charts comes with its module, when a child's progress opens.
check_chart_module() {
    local module=$root/usr/lib/games/quorvel/libquorvel_progress_chart.so
    [ -f "$module" ] || fail "the chart module is not in /usr/lib/games/quorvel"
    if readelf -d "$root/usr/games/quorvel" | grep -q 'NEEDED.*libQt6Charts'; then
        fail "the program loads Qt Charts at start"
    fi
    readelf -d "$module" | grep -q 'NEEDED.*libQt6Charts' || fail "the chart module does not bring Qt Charts"
}

# The launcher runs a stand-in game that writes down the folder it was started in and the words it was given, or
# the reason it was asked to show instead of starting.
check_launcher() {
    install_into_root
    local exec
    exec=$(desktop_key "$root/usr/share/applications/$app_id.desktop" Exec)
    cat >"$root/usr/games/quorvel" <<'EOF'
#!/bin/sh
if [ "${1:-}" = --launch-problem ]; then
    printf '%s' "$2" >"$STARTED_IN.problem"
    exit 0
fi
printf '%s' "$PWD" >"$STARTED_IN"
printf '%s\n' "$@" >"$STARTED_IN.words"
EOF
    chmod +x "$root/usr/games/quorvel"
    local home=$work/home
    local hostile="$work/it's a \"data\" \$(touch PWNED) \`touch PWNED\` \$HOME; new"$'\n''line -x'
    local below_a_file=$work/a_file/data

    mkdir -p "$home" "$work/menu_folder"
    : >"$work/a_file"

    # name | XDG_DATA_HOME (unset when the name says so) | the folder the game must start in
    local cases=(
        "unset, so the home fallback" "<unset>" "$home/.local/share/quorvel"
        "empty, so the home fallback" "" "$home/.local/share/quorvel"
        "relative, so ignored" "relative/data" "$home/.local/share/quorvel"
        "a leading dash, so ignored" "-rf" "$home/.local/share/quorvel"
        "a folder not made yet" "$work/fresh/nested/data" "$work/fresh/nested/data/quorvel"
        "blanks, quotes, shell words, a newline" "$hostile" "$hostile/quorvel"
    )
    local i
    for ((i = 0; i < ${#cases[@]}; i += 3)); do
        local name=${cases[i]} xdg=${cases[i + 1]} expected=${cases[i + 2]}
        rm -rf "$home/.local" "$work/started_in"
        local env_args=(env -u XDG_DATA_HOME)
        [ "$xdg" = "<unset>" ] || env_args+=("XDG_DATA_HOME=$xdg")
        if ! (cd "$work/menu_folder" && "${env_args[@]}" HOME="$home" STARTED_IN="$work/started_in" "$exec"); then
            fail "launcher with XDG_DATA_HOME $name exited with an error"
            continue
        fi
        [ "$(cat "$work/started_in" 2>/dev/null)" = "$expected" ] ||
            fail "XDG_DATA_HOME $name: game started in '$(cat "$work/started_in" 2>/dev/null)', not '$expected'"
        [ "$(stat -c %a "$expected")" = 700 ] || fail "XDG_DATA_HOME $name: the new folder is not the player's alone"
        [ "$(cat "$work/started_in.words")" = "--log-folder"$'\n'"$expected" ] ||
            fail "XDG_DATA_HOME $name: the game was not told to keep its log in $expected"
    done
    check_launcher_log_folder
    [ -z "$(ls -A "$work/menu_folder")" ] || fail "the launcher wrote into the folder the menu started it in"
    if find "$work" -name PWNED | grep -q .; then fail "a shell word in XDG_DATA_HOME was run"; fi

    # No folder for the log: the launcher says so and does not start a game that could not save.
    local refusals=(
        "XDG_DATA_HOME below a plain file" "env HOME=$home XDG_DATA_HOME=$below_a_file"
        "no HOME and no XDG_DATA_HOME" "env -u HOME -u XDG_DATA_HOME"
    )
    for ((i = 0; i < ${#refusals[@]}; i += 2)); do
        rm -f "$work/started_in"
        # shellcheck disable=SC2086 # the environment words hold no blanks
        if (cd "$work/menu_folder" && ${refusals[i + 1]} STARTED_IN="$work/started_in" "$exec") 2>/dev/null; then
            fail "${refusals[i]}: the launcher reported success"
        fi
        [ ! -e "$work/started_in" ] || fail "${refusals[i]}: the game was started"
    done
}

# A named log folder (a classroom's shared one) is handed to the game made absolute, the command line before the
# environment; one the player cannot add the log to is refused in a window the player sees.
check_launcher_log_folder() {
    local shared="$work/shared folder" other=$work/other started=$work/started_from
    mkdir -p "$shared" "$other" "$started/relative"
    # name | QUORVEL_LOG_FOLDER | the launcher's words (one a line) | the folder the game is told
    local cases=(
        "from the environment" "$shared" "" "$shared"
        "on the command line" "" "--log-folder"$'\n'"$shared" "$shared"
        "with an equals sign" "" "--log-folder=$shared" "$shared"
        "relative to where the menu started it" "" "--log-folder"$'\n'"relative" "$started/relative"
        "on the command line before the environment" "$other" "--log-folder"$'\n'"$shared" "$shared"
    )
    local i
    for ((i = 0; i < ${#cases[@]}; i += 4)); do
        local name=${cases[i]} environment=${cases[i + 1]} expected=${cases[i + 3]} words=()
        [ -z "${cases[i + 2]}" ] || mapfile -t words <<<"${cases[i + 2]}"
        rm -f "$work"/started_in*
        (cd "$started" && env HOME="$work/home" QUORVEL_LOG_FOLDER="$environment" STARTED_IN="$work/started_in" \
            "$exec" "${words[@]}" --style fusion) || fail "log folder $name: the launcher exited with an error"
        [ "$(cat "$work/started_in.words" 2>/dev/null)" = "--log-folder"$'\n'"$expected"$'\n'"--style"$'\n'"fusion" ] ||
            fail "log folder $name: the game was given '$(cat "$work/started_in.words" 2>/dev/null)'"
        [ -f "$expected/math.txt" ] || fail "log folder $name: no log in $expected"
    done

    # name | the launcher's words | what the player is told
    local refusals=(
        "a missing folder" "--log-folder=$work/missing" "is missing"
        "a folder the log cannot be added to" "--log-folder=/proc" "may not save scores"
        "no folder after the option" "--log-folder" "needs the folder"
        "a FIFO in place of the log" "--log-folder=$work/fifo" "is not a file"
    )
    mkdir -p "$work/fifo" && mkfifo "$work/fifo/math.txt"
    for ((i = 0; i < ${#refusals[@]}; i += 3)); do
        rm -f "$work"/started_in*
        if (cd "$started" && env HOME="$work/home" DISPLAY=:0 STARTED_IN="$work/started_in" "$exec" \
            "${refusals[i + 1]}") 2>"$work/stderr"; then
            fail "log folder ${refusals[i]}: the launcher reported success"
        fi
        [ ! -e "$work/started_in" ] || fail "log folder ${refusals[i]}: the game was started"
        grep -q "${refusals[i + 2]}" "$work/started_in.problem" 2>/dev/null ||
            fail "log folder ${refusals[i]}: the player was not shown why (stderr: $(cat "$work/stderr"))"
    done
}

# The package installs to /usr, whatever prefix the build tree was configured with, and its entry and launcher say so.
check_package() {
    "$cpack" --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
    local deb
    deb=$(echo "$work"/package/quorvel_*.deb)
    [ -f "$deb" ] || { fail "cpack made no quorvel_*.deb"; return; }
    dpkg-deb -x "$deb" "$root"
    for f in usr/games/quorvel usr/libexec/quorvel/quorvel-launcher usr/share/applications/$app_id.desktop \
        usr/share/metainfo/$app_id.metainfo.xml usr/share/icons/hicolor/scalable/apps/$app_id.svg \
        usr/share/doc/quorvel/copyright usr/share/doc/quorvel/changelog.gz; do
        [ -e "$root/$f" ] || fail "the package lacks /$f"
    done
    check_sound_module
    check_chart_module
    check_icons
    check_manual_page
    check_screenshots "$root/usr/share/metainfo/$app_id.metainfo.xml"
    check_translations "$root"
    check_lintian "$deb"
    [ "$(desktop_key "$root/usr/share/applications/$app_id.desktop" Exec)" = /usr/libexec/quorvel/quorvel-launcher ] ||
        fail "the packaged menu entry does not start /usr/libexec/quorvel/quorvel-launcher"
    grep -qx 'game="/usr/games/quorvel"' "$root/usr/libexec/quorvel/quorvel-launcher" ||
        fail "the packaged launcher does not start /usr/games/quorvel"
    local depends
    depends=$(dpkg-deb -f "$deb" Depends)
    for lib in libqt6widgets6 libqt6multimedia6; do
        [[ "$depends" == *"$lib "* ]] || fail "Depends lacks $lib: $depends"
    done
}

# Every screenshot the store listing shows ships in the package's documentation at the size the listing gives.
check_screenshots() { # metainfo
    local shown=0 width height url png
    while read -r width height url; do
        shown=$((shown + 1))
        png=$root/usr/share/doc/quorvel/screenshots/${url##*/}
        if [ ! -f "$png" ]; then
            fail "the package's documentation lacks the screenshot ${url##*/}"
        elif [[ "$(file -b "$png")" != "PNG image data, $width x $height,"* ]]; then
            fail "${url##*/} is $(file -b "$png"), the listing says $width x $height"
        fi
    done < <(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">\([^<]*\)</image>|\1 \2 \3|p' \
        "$1")
    [ "$shown" -gt 0 ] || fail "the store listing shows no screenshot"
    [ "$(grep -c '<caption>' "$1")" -eq "$shown" ] || fail "a screenshot in the store listing has no caption"
}

# Debian's own checker: informational lines (I:, N:, P:) are fine, an error or a warning is not. Lintian warns on
# standard error when run as root, so only its findings on standard output count.
check_lintian() { # deb
    local findings
    findings=$(lintian --fail-on none --tag-display-limit 0 "$1") || fail "lintian could not check the package"
    if grep -E '^[EW]: ' <<<"$findings"; then fail "lintian finds errors or warnings in the package"; fi
}

case $what in
files) check_files ;;
launcher) check_launcher ;;
package) check_package ;;
*)
    echo "unknown check: $what" >&2
    exit 2
    ;;
esac

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
