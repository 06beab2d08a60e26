#!/bin/bash
# Remakes the game's pictures and its program icon from their recipes:
#
#   aquarium.jpg   773 x 657, ray-traced from aquarium.pov
#   goddesses.jpg  595 x 507, drawn from goddesses.svg, brushed, then lettered
#   icon.ico       three images (32 x 32 and 16 x 16 in 16 colours, 32 x 32 in
#                  two colours), packed from icon-32.xpm, icon-16.xpm and
#                  icon-32-mono.xpm
#
# The build never runs this; it embeds the committed files. Run it by hand
# after changing a recipe, look at the results, and commit them.
#
# Needs these Debian packages (it installs nothing itself):
#   povray povray-includes      the aquarium
#   librsvg2-bin                rsvg-convert, for the goddess drawing
#   imagemagick                 convert, identify
#   gmic                        brush strokes for the goddess painting
#   fontconfig fonts-reggae     the lettering of the congratulation
#
# Usage: make-assets.sh [aquarium|goddesses|icon]...   (all three by default)

set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

need() {
    command -v "$1" >/dev/null 2>&1 || { echo "make-assets.sh: $1 not found (install $2)" >&2; exit 1; }
}

# ------------------------------------------------------------- aquarium

make_aquarium() {
    need povray povray
    need convert imagemagick
    # POV-Ray writes only below its working folder, so render from there.
    (
        cd "$work"
        povray +I"$here/aquarium.pov" +O"$work/aquarium.png" +FN +W773 +H657 \
            +A0.2 +AM2 +R3 -D -P +WT"$(nproc)" >"$work/povray.log" 2>&1 ||
            { cat "$work/povray.log" >&2; exit 1; }
    )
    convert "$work/aquarium.png" -strip -sampling-factor 2x2 -quality 90 "$here/aquarium.jpg"
    identify "$here/aquarium.jpg"
}

# ------------------------------------------------------------ goddesses

# brush IN OUT SEED SIZE SHARPNESS DENSITY: paints IN over with G'MIC's
# brushify, using a soft oval brush SIZE pixels across. The seed, and one
# thread only, make the strokes fall the same way every time.
brush() {
    local in=$1 out=$2 seed=$3 size=$4 sigma=$5 density=$6
    OMP_NUM_THREADS=1 gmic -v - "$in" srand "$seed" \
        "$size,$size" gaussian[-1] "$sigma,$(bc_div "$sigma" 2.5)" spread[-1] "$((size / 3)),0" \
        brushify[0] "[1],3,0.55,16,4,0.35,0.9,$density%,0.9,0.8" rm[1] \
        -o "$out"
}
bc_div() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

make_goddesses() {
    need rsvg-convert librsvg2-bin
    need gmic gmic
    need convert imagemagick
    [[ -n $(fc-list "Reggae One") ]] || { echo "make-assets.sh: font Reggae One not found (install fonts-reggae)" >&2; exit 1; }

    rsvg-convert "$here/goddesses.svg" -o "$work/drawing.png"
    rsvg-convert "$here/goddesses-letters.svg" -o "$work/letters.png"

    # Broad strokes everywhere, finer ones on the three faces so that their
    # eyes and mouths survive.
    brush "$work/drawing.png" "$work/broad.png" 11 28 9 40
    brush "$work/drawing.png" "$work/fine.png" 12 7 2.4 70
    convert -size 595x507 xc:black -fill white \
        -draw "ellipse 112,120 27,35 0,360" \
        -draw "ellipse 297,102 31,39 0,360" \
        -draw "ellipse 483,120 27,35 0,360" \
        -blur 0x5 "$work/faces.png"
    convert "$work/broad.png" "$work/fine.png" "$work/faces.png" -composite "$work/painted.png"

    # Letter it, then go over the letters once more with a small brush so
    # that they look painted too but stay easy to read.
    convert "$work/painted.png" "$work/letters.png" -composite "$work/lettered.png"
    brush "$work/lettered.png" "$work/lettered-brushed.png" 13 12 3.5 70
    convert "$work/letters.png" -alpha extract -morphology dilate disk:2 -blur 0x1.5 "$work/letter-mask.png"
    convert "$work/lettered.png" "$work/lettered-brushed.png" "$work/letter-mask.png" -composite \
        -strip -sampling-factor 2x2 -quality 90 "$here/goddesses.jpg"
    identify "$here/goddesses.jpg"
}

# ------------------------------------------------------------------ icon
#
# The icon is packed by hand rather than by ImageMagick, whose writer turns
# pictures with transparency into 32-bit images: here every image is a
# classic BMP-coded icon image (4 or 1 bit a pixel, with its AND mask).

# The sixteen colours of the classic palette, in their usual order.
ico_palette16=(000000 800000 008000 808000 000080 800080 008080 C0C0C0
               808080 FF0000 00FF00 FFFF00 0000FF FF00FF 00FFFF FFFFFF)
ico_palette2=(000000 FFFFFF)

# Write bytes given as decimal numbers.
bytes() {
    local b
    for b in "$@"; do printf '%b' "\\x$(printf %02x "$b")"; done
}
le16() { bytes $(($1 & 255)) $(($1 >> 8 & 255)); }
le32() { bytes $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255)); }

# xpm_lines FILE: the XPM's size line, colour lines and pixel rows, unquoted.
xpm_lines() {
    sed -n 's/^"\(.*\)",\{0,1\}$/\1/p' "$1"
}

# ico_image XPM BPP OUT: writes one icon image (header, palette, colour
# bits, mask bits) to OUT and prints its size in pixels.
ico_image() {
    local xpm=$1 bpp=$2 out=$3
    local -a lines palette
    mapfile -t lines < <(xpm_lines "$xpm")
    local w h ncol cpp
    read -r w h ncol cpp <<<"${lines[0]}"
    [[ $cpp == 1 && $w == "$h" ]] || { echo "$xpm: want a square XPM with one char a pixel" >&2; exit 1; }
    if ((bpp == 4)); then palette=("${ico_palette16[@]}"); else palette=("${ico_palette2[@]}"); fi

    # Which palette index each XPM character stands for; None is transparent.
    local -A index
    local i j line ch colour
    for ((i = 1; i <= ncol; i++)); do
        line=${lines[i]}
        ch=${line:0:1}
        colour=${line##*[[:space:]]}     # the last word: #RRGGBB or None
        colour=${colour#\#}
        colour=${colour^^}
        if [[ $colour == NONE ]]; then
            index[$ch]=-1
            continue
        fi
        index[$ch]=""
        for ((j = 0; j < ${#palette[@]}; j++)); do
            [[ ${palette[j]} == "$colour" ]] && index[$ch]=$j
        done
        [[ -n ${index[$ch]} ]] || { echo "$xpm: colour #$colour is not in the palette" >&2; exit 1; }
    done

    # Rows of both bitmaps are padded to whole 32-bit words.
    local row_bytes=$((((w * bpp + 31) >> 5) << 2))
    local mask_bytes=$((((w + 31) >> 5) << 2))
    {
        # BITMAPINFOHEADER: the height counts colour bits and mask together.
        le32 40; le32 "$w"; le32 $((2 * h)); le16 1; le16 "$bpp"; le32 0
        le32 $(((row_bytes + mask_bytes) * h)); le32 0; le32 0
        le32 ${#palette[@]}; le32 0
        for colour in "${palette[@]}"; do
            bytes $((16#${colour:4:2})) $((16#${colour:2:2})) $((16#${colour:0:2})) 0
        done
        # Colour bits, bottom row first; transparent pixels are black.
        local y x v acc n written
        for ((y = h - 1; y >= 0; y--)); do
            line=${lines[ncol + 1 + y]}
            acc=0 n=0 written=0
            for ((x = 0; x < w; x++)); do
                v=${index[${line:x:1}]}
                ((v < 0)) && v=0
                acc=$(((acc << bpp) | v)); n=$((n + bpp))
                if ((n == 8)); then bytes "$acc"; acc=0 n=0 written=$((written + 1)); fi
            done
            for ((; written < row_bytes; written++)); do bytes 0; done
        done
        # AND mask, bottom row first: 1 where the picture is transparent.
        for ((y = h - 1; y >= 0; y--)); do
            line=${lines[ncol + 1 + y]}
            acc=0 n=0 written=0
            for ((x = 0; x < w; x++)); do
                v=${index[${line:x:1}]}
                acc=$(((acc << 1) | (v < 0 ? 1 : 0))); n=$((n + 1))
                if ((n == 8)); then bytes "$acc"; acc=0 n=0 written=$((written + 1)); fi
            done
            for ((; written < mask_bytes; written++)); do bytes 0; done
        done
    } >"$out"
    echo "$w"
}

make_icon() {
    need identify imagemagick
    local -a xpms=(icon-32.xpm icon-16.xpm icon-32-mono.xpm) bpps=(4 4 1) sizes=()
    local k
    for k in 0 1 2; do
        sizes[k]=$(ico_image "$here/${xpms[k]}" "${bpps[k]}" "$work/icon$k.bmp")
    done
    {
        le16 0; le16 1; le16 3
        local offset=$((6 + 16 * 3)) len
        for k in 0 1 2; do
            len=$(stat -c %s "$work/icon$k.bmp")
            bytes "${sizes[k]}" "${sizes[k]}" $((1 << bpps[k])) 0
            le16 1; le16 "${bpps[k]}"; le32 "$len"; le32 "$offset"
            offset=$((offset + len))
        done
        for k in 0 1 2; do cat "$work/icon$k.bmp"; done
    } >"$here/icon.ico"
    identify "$here/icon.ico"
}

# ------------------------------------------------------------ entry point

main() {
    local -a what=("$@")
    ((${#what[@]})) || what=(aquarium goddesses icon)
    local w
    for w in "${what[@]}"; do
        case $w in
            aquarium) make_aquarium ;;
            goddesses) make_goddesses ;;
            icon) make_icon ;;
            *) echo "make-assets.sh: unknown asset '$w'" >&2; exit 2 ;;
        esac
    done
}

main "$@"
