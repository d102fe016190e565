#!/bin/sh
# A scripted session with tessor-cli that reads every result through --json: compose a filter set, count it,
# build its lines, reduce them with a guarantee and check the reduced set against past draws.
#
#   docs/cli_walkthrough.sh TESSOR_CLI [DEMO_FOLDER]
#
# DEMO_FOLDER holds demo535.lot and demo535.hst (data/updates of the source tree by default). The work is done
# in a temporary folder, removed at the end. Run by CTest; exits non-zero when a step fails or a figure does not
# hold.
set -eu

cli=$1
demo=${2:-$(dirname "$0")/../data/updates}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$demo/demo535.lot" "$demo/demo535.hst" "$work/"

run() { "$cli" --dir "$work" "$@"; }
# The value of a key of the JSON object on standard input (python3 only parses it).
field() { python3 -c 'import json, sys; v = json.load(sys.stdin)
for k in sys.argv[1].split("."): v = v[int(k)] if k.isdigit() else v[k]
print(v)' "$1"; }

# 1. A filter set: all five numbers odd, all five low, and the banker 7.
run filters new demo535.lot tessor.f35 "Script"
run filters add demo535.lot tessor.f35 "Script" --group "Odd - Even,5" --group 1,5 --bankers 7
[ "$(run filters list demo535.lot tessor.f35 --json | field sets.0.title)" = "Script" ]

# 2. How many lines it lets through.
lines=$(run count demo535.lot tessor.f35 "Script" --json | field lines)
echo "count: $lines lines"
[ "$lines" -gt 1 ]

# 3. Build them into a line set, and read it back.
run build demo535.lot tessor.f35 "Script" --save "Script lines" > /dev/null
[ "$(run lineset show demo535.lot "Script lines" --json | field count)" = "$lines" ]

# 4. Reduce with a guarantee of 1 entry with 3 correct, keeping the reduced list.
reduced=$(run reduce demo535.lot "Script lines" --correct 3 --entries 1 --passes 5 --seed 1 \
              --save "Script reduced" --json)
full=$(echo "$reduced" | field full)
kept=$(echo "$reduced" | field reduced)
echo "reduce: $full lines to $kept, guarantee $(echo "$reduced" | field guarantee.entries) entry with" \
     "$(echo "$reduced" | field guarantee.correct) correct"
[ "$full" = "$lines" ] && [ "$kept" -le "$full" ]
[ "$(echo "$reduced" | field guarantee.correct)" -ge 3 ]

# 5. Check the reduced set against the last 100 draws.
checked=$(run check demo535.lot "Script reduced" --draws 100 --json)
[ "$(echo "$checked" | field entries_checked)" = "$kept" ]
echo "check: $(echo "$checked" | field winning_entries) winning entries over $(echo "$checked" | field draws_checked) draws"
