/*
 * Gives access to the GridHeaders object that held_session supplies.
 */
#include "vocabulary_ui/grid_headers.h"

#include "core_ui/program.h"

GridHeaders& grid_headers() {
    return held_session<GridHeaders>();
}
