#pragma once
// The one way a verb that adds, copies or removes whole records of the store (a paste, a
// delete, a new system, site or department) leaves the session: the systems whose records it
// changed show their unsaved mark until their list is saved, and the store is unsaved. A verb
// that changed nothing (a refused paste, a question answered No) does not call it.

#include <QList>

#include "listfiles/list_document.h"

// After a verb changed the records of systems in doc's store: each of them still in the store
// is marked changed, and repainted through the list files' sink; one the verb removed keeps
// no mark, so a system given its number later starts unmarked. The store is unsaved, also when
// systems is empty (a verb that changed what belongs to no system, such as a new list).
void mark_records_changed(ListDocument doc, const QList<int>& systems);
