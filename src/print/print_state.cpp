/*
 * Settles what a page needs when it is printed: its date, the job's printer, and names read from
 * the store before the tables.
 */
#include "print/print_state.h"

#include "core/csv_fields.h"
#include "print/print_device.h"
#include "store/node_keys.h"
#include "store/node_primitives.h"
#include "store/record_fields.h"
#include "store/store_state.h"

QDate print_date(const PrintState& job) {
    return job.today ? job.today() : QDate::currentDate();
}

PrintDevice* current_printer(PrintState& job) {
    // A declined choice leaves printer empty, so the next call asks again.
    if (!job.printer && job.make_printer) job.printer = job.make_printer();
    return job.printer.get();
}

namespace {

QString record_name_or(const StoreState& st, const QString& key, const QString& table_name) {
    const QString record = get_record(key, st.tv_data);
    // Only a missing record brings in the table's name; a stored record answers for itself.
    return record.isEmpty() ? table_name : csv_field(record, system_field::kName);
}

}  // namespace

QString stored_system_name(const StoreState& st, int system) {
    return record_name_or(st, sys_key(system), st.system_table.row(system).name);
}

QString stored_group_name(const StoreState& st, int system, int group) {
    return record_name_or(st, group_key(system, group), st.group_table.row(system, group).name);
}
