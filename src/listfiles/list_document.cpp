/*
 * Bundles the session's parts by reference, so changes through the bundle reach the originals.
 */
#include "listfiles/list_document.h"

#include "core/program.h"
#include "listfiles/list_file_state.h"
#include "store/list_tables.h"
#include "store/store_state.h"

ListDocument document() {
    return {program(), store(), list_tables(), list_files()};
}
