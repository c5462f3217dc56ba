#!/bin/sh
# The functions a callgrind recipe toggles on must each be there under an address of its own: functions folded
# into one are named after one of them, and a recipe for the other counts nothing.
# Usage: check_profile_entries.sh PROGRAM FUNCTION...
program=$1
shift
addresses=""
for function in "$@"; do
    address=$(nm -C "$program" | grep -F "::$function(" | cut -d' ' -f1)
    if [ -z "$address" ]; then
        echo "$program has no function $function" >&2
        exit 1
    fi
    case " $addresses " in
    *" $address "*)
        echo "$function shares its address $address with another profiled function in $program" >&2
        exit 1
        ;;
    esac
    addresses="$addresses $address"
done
