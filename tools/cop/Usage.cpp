/*
 * Holds the usage text that tesslar-cop prints.
 */
#include "Usage.h"

namespace tesslar::cop {

// Run prints this text alone on standard output for --help, with status 0. For wrong arguments it
// prints it on standard error after a one-line reason, with status 2. The text describes the
// single-file commands, along with the layout form that export prints and import reads.
const char* const Usage =
    "Usage: tesslar-cop show TRACK FILE\n"
    "       tesslar-cop resave [--force] TRACK FILE\n"
    "       tesslar-cop export TRACK FILE\n"
    "       tesslar-cop import [--from LAYOUT] TRACK FILE\n"
    "       tesslar-cop set [--force] TRACK FILE SLOT KIND [POSITION]\n"
    "       tesslar-cop --help | --version\n"
    "TRACK is the track's number in the editor's list, 0 to 14.\n"
    "show    prints the track's information lines, one line per slot (index position kind)\n"
    "        and how many records a save would drop; what a save would not write back is\n"
    "        told on standard error, one line per point.\n"
    "resave  writes FILE back exactly as the editor's Save does, and keeps what it replaces\n"
    "        among the editor's kept versions. A file that holds anything the save would not\n"
    "        write back is left as it is, unless --force is given.\n"
    "export  prints the track's cops as a layout: one line per cop, \"position kind\", the kind\n"
    "        by its name (black-and-white blue green light-blue red yellow) or an unknown\n"
    "        code as three numbers (0,-1,0); # starts a comment.\n"
    "import  writes FILE with the cops of a layout, read from standard input or from\n"
    "        --from LAYOUT, as a save does; a wrong line is named and nothing is written.\n"
    "set     puts a cop of KIND (a kind's name or its button, 1 to 6; 0 takes the cop out)\n"
    "        into SLOT (the index show prints, 0 for the first), at POSITION if given (inside\n"
    "        the slot's window), and writes FILE as resave does.\n";

}  // namespace tesslar::cop
