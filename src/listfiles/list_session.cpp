/*
 * Bundles the session's settings, store, tables and file state into one ListDocument.
 */
#include "listfiles/list_session.h"

ListDocument ListSession::document() {
    return {settings, store, lists, files};
}
