#pragma once
// A change of a list session's data counts as unsaved, and the systems it changed are marked
// (the browser draws them red until their list is saved) and repainted through the session's
// list files; a model function that changes a system marks it here, as a window does.

#include <QList>

struct ListSession;

// The session's current system (and the session) changed.
void mark_current_system_changed(ListSession& session);
// Each of systems (and the session) changed.
void mark_systems_changed(ListSession& session, const QList<int>& systems);
