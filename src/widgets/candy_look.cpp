/*
 * Looks up the four face colours of a numbered scheme; a number outside 1 to 6 returns false and
 * leaves the caller's colours untouched.
 */
#include "widgets/candy_look.h"

bool scheme_colors(int scheme, SchemeColors& out) {
    static const SchemeColors schemes[] = {
        {13657888, 15309136, 10512144, 16772528},
        {13668448, 14704640, 11108432, 16775930},
        {8388608, 10485760, 15728640, 16711680},
        {128, 160, 240, 255},
        {32768, 40960, 49152, 65280},
        {32896, 41120, 49344, 65535},
    };
    if (scheme < 1 || scheme > 6) return false;
    out = schemes[scheme - 1];
    return true;
}
