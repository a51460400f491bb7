#pragma once
// The import of another scanner model over a selection built in code: the step-15 fixture's
// rows and store, a fake bank editor whose grids, combos, option buttons and tree the test
// sets up, and a builder set that records its calls.

#include <QStringList>
#include <array>
#include <map>
#include <memory>
#include <utility>

#include "platform/flex_grid.h"
#include "rr/builder/builder_fixture.h"
#include "rr/other_models/builder_set.h"
#include "rr/other_models/import_command.h"

// The editor window of a bank model, with the members the test gives it.
struct FakeBankEditor {
    std::array<FlexGrid, 3> convgrid, trunkgrid;
    FlexGrid tsgrid, tgrid1;  // the main window's of the 500 group
    // A member under an index: {EditorMember::qtext, 10}, {EditorMember::Timer1, 0}...
    using Slot = std::pair<EditorMember, int>;
    std::map<Slot, QString> texts;
    std::map<Slot, ComboMember> combos;
    std::map<Slot, int> values;
    NodeTree TreeView1;
    QStringList calls;

    // Headers of row 0 from column 1 on, rows data rows.
    static void lay_out(FlexGrid& g, const QStringList& headers, int rows) {
        g.setCols(int(headers.size()) + 1);
        g.setRows(rows + 1);
        for (int c = 0; c < headers.size(); ++c) g.setTextMatrix(0, c + 1, headers[c]);
    }
    void bind(EditorMembers& w) {
        for (size_t i = 0; i < convgrid.size(); ++i) {
            w.add_grid(EditorMember::convgrid, int(i), &convgrid[i]);
            w.add_grid(EditorMember::trunkgrid, int(i), &trunkgrid[i]);
        }
        w.add_grid(EditorMember::tsgrid, 0, &tsgrid);
        w.add_grid(EditorMember::tgrid1, 0, &tgrid1);
        for (auto& [slot, t] : texts) w.add_text(slot.first, slot.second, &t);
        for (auto& [slot, c] : combos) w.add_combo(slot.first, slot.second, &c);
        for (auto& [slot, v] : values) w.add_value(slot.first, slot.second, &v);
        w.add_tree(EditorMember::TreeView1, &TreeView1);
        for (const EditorMember procedure :
             {EditorMember::leeg_status, EditorMember::apply_bnames, EditorMember::maak_tscombo,
              EditorMember::count_objects})
            w.add_procedure(procedure, std::function<void()>([this, procedure] {
                                calls << editor_member_name(procedure);
                            }));
        w.add_procedure(EditorMember::Command11_Click, std::function<void(int)>([this](int a) {
                            calls << QStringLiteral("Command11_Click %1").arg(a);
                        }));
        w.verbs.g_get_colnum = [](FlexGrid* g, const QString& header) {
            for (int c = 1; c < g->Cols(); ++c)
                if (g->TextMatrix(0, c).compare(header, Qt::CaseInsensitive) == 0) return c;
            return -1;
        };
    }
};

class OtherModelsTest : public BuilderTest {
  protected:
    void SetUp() override {
        BuilderTest::SetUp();
        restart_tables();
    }
    // A fresh store, selection, model, editor and tables for the next case of a table.
    void restart() {
        fresh();
        s = ImportSelection{};
        s.Check12.fill(true);
        s.option1 = 1;
        s.CboSystem = QStringLiteral("Metro Net");
        s.CboCounty = QStringLiteral(">>>  Select  <<<");
        prompts.clear();
        restart_tables();
    }
    void restart_tables() {
        tables = OtherModelTables{};
        m = ModelValues{};
        m.default_gps = QStringLiteral("0,0,0,0");
        m.work_folder_copy = tmp_path(QStringLiteral("work"));
        editor = std::make_unique<FakeBankEditor>();
        editor->values[{EditorMember::Timer1, 0}] = 0;
        w = EditorMembers{};
        editor->bind(w);
        calls.clear();
        cc_count = 0;
    }
    ImportContext context() { return ImportContext{s, m, w, tables, target(), run}; }
    // Runs the command on the selection with the model m, the trees marked as the rows are.
    void run_other(const BuilderSet& builders) {
        mark_trees();
        ImportContext c = context();
        other_models::Command2_Click(c, builders);
    }
    // A builder set whose every builder notes its name and arguments in calls.
    BuilderSet recorder() {
        BuilderSet b;
        auto plain = [this](const char* name) {
            return [this, name](ImportContext&) { calls << QString::fromLatin1(name); };
        };
        b.create_data396 = plain("create_data396");
        b.create_site396 = [this](ImportContext&, int row, const QString& name, bool reb,
                                  bool spl) {
            calls << QStringLiteral("create_site396 %1 %2 %3 %4")
                         .arg(row)
                         .arg(name)
                         .arg(reb)
                         .arg(spl);
        };
        b.maak_detemp396 = plain("maak_detemp396");
        b.create_data330 = [this](ImportContext&, int& sys) {
            calls << QStringLiteral("create_data330 %1").arg(sys);
        };
        b.create_site330s = [this](ImportContext&, int& sys) {
            calls << QStringLiteral("create_site330s %1").arg(sys);
        };
        b.create_site330 = [this](ImportContext&, int& sys, int, const QString& name) {
            calls << QStringLiteral("create_site330 %1 %2").arg(sys).arg(name);
        };
        b.maak_detemp330 = plain("maak_detemp330");
        b.build_groupienumbers250 = plain("build_groupienumbers250");
        b.maak_detemp83 = plain("maak_detemp83");
        b.maak_detemp = plain("maak_detemp");
        b.create_data96 = plain("create_data96");
        b.create_site96 = plain("create_site96");
        b.create_site1030 = plain("create_site1030");
        b.create_data500 = [this](ImportContext& c, bool& reb) {
            calls << QStringLiteral("create_data500 %1 copy %2").arg(reb).arg(c.t.copy_number);
        };
        b.count_cc_500 = [this](ImportContext& c) {
            calls << QStringLiteral("count_cc_500");
            c.t.checked_cc_count = cc_count;
        };
        b.create_site500 = [this](ImportContext&, int& n, int second, const QString& name) {
            calls << QStringLiteral("create_site500 %1 %2 %3").arg(n).arg(second).arg(name);
        };
        b.maak_detemp500 = plain("maak_detemp500");
        b.create_data250 = plain("create_data250");
        b.create_site250 = plain("create_site250");
        b.maak_detemp250 = plain("maak_detemp250");
        b.maak_detemp433 = plain("maak_detemp433");
        return b;
    }

    ModelValues m;
    OtherModelTables tables;
    std::unique_ptr<FakeBankEditor> editor;
    EditorMembers w;
    QStringList calls;
    int cc_count = 0;
};
