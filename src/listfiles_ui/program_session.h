#pragma once
// The program's one list session, for the windows and the composition root: the root owns it
// among the program's parts, and the windows reach it and its parts through these. A model
// function is given the session's document, or the part it reads, instead. Marking a change
// is the model's (listfiles/session_marks.h), so that a model function marks as a window does.

#include "listfiles/list_session.h"
#include "listfiles/session_marks.h"
