#include "print/print_state.h"

#include "core/program.h"
#include "print/print_device.h"

PrintState& print_state() {
    return program_state<PrintState>();
}

QDate print_date() {
    const PrintState& s = print_state();
    return s.today ? s.today() : QDate::currentDate();
}

PrintDevice* current_printer() {
    PrintState& s = print_state();
    if (!s.printer && s.make_printer) s.printer = s.make_printer();
    return s.printer.get();
}
