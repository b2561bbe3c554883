#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Seeds of the ENC cell fuzzer: small S-57 cells cut from the test cell by GDAL's S-57 writer, each a
# few lights with what they stand on (and in one the land and coastline around them).
# Usage: fuzz/enc_seeds.sh CELL.000 OUTPUT_FOLDER
set -euo pipefail
cell=$1 out=$2
mkdir -p "$out"
cut() { # name, box (west south east north), layers...
  local name=$1 box=$2; shift 2
  rm -f "$out/$name.000"
  # shellcheck disable=SC2086
  ogr2ogr -q -skipfailures -f S57 "$out/$name.000" "$cell" -oo UPDATES=APPLY -oo RETURN_PRIMITIVES=ON \
    -oo RETURN_LINKAGES=ON -oo LNAM_REFS=ON -spat $box IsolatedNode ConnectedNode Edge "$@" 2>/dev/null
}
cut harbour "-76.47 38.96 -76.43 38.99" LIGHTS BCNLAT BOYLAT TOPMAR FOGSIG COALNE
cut safe-water "-76.42 38.64 -76.40 38.66" LIGHTS BOYSAW TOPMAR
cut sectors "-76.44 38.895 -76.43 38.90" LIGHTS LNDMRK
cut junction "-76.48 38.88 -76.47 38.89" LIGHTS BCNLAT RTPBCN
