#pragma once
// The program's one list session, for the windows and the composition root: the root owns it
// among the program's parts, and the windows reach it and its parts through these. A model
// function is given the session's document, or the part it reads, instead.

#include <QList>

#include "listfiles/list_session.h"

// mark_current_system_changed and mark_systems_changed in the session's settings, and a
// repaint of the systems newly marked through its list files.
void mark_current_system_changed(ListSession& session);
void mark_systems_changed(ListSession& session, const QList<int>& systems);