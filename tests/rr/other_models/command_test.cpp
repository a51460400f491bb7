// The import command of every scanner model: which builders run, in which order, and what
// stops an import before any of them.

#include "listfiles_ui/program_session.h"
#include "other_models_fixture.h"

// Checks the import command run_other: what it prepares, what makes it stop and which builders it
// starts for a model. Most tests pass it recorder(), whose builders note their names and arguments
// in calls instead of importing, so order and arguments can be compared as text. The last two
// tests use the real builders and look at the store, channel tables and grids they fill. A run
// starts from restart() and selection(), then sets the model code, the kind of import in view_type
// and the bank in Combo7. Results also show in the prompts and in the unsaved_changes setting.
class OtherCommandTest : public OtherModelsTest {
  protected:
    // Two Motorola sites, the second rebanded, a conventional frequency and a category.
    void selection() {
        s.Label2[0] = QStringLiteral("Motorola");
        site(QStringLiteral("North"));
        site(QStringLiteral("South"));
        // Row 1 is South. The mark comes back as the 1 in "create_site396 2 South 1 0", while
        // North has 0 there.
        s.ListView4.set(1, lv4::kReband, QStringLiteral("1"));
        // Row 0 is North, so South has no frequency of its own.
        freq(0, QStringLiteral("851.0125"), QStringLiteral("1"), QStringLiteral("d"));
        tg(QStringLiteral("100"), QStringLiteral("Dispatch"), QString(), QStringLiteral("Police"));
        conv(QStringLiteral("154.43"), QStringLiteral("a"), QString(), QStringLiteral("S"));
    }
};

TEST_F(OtherCommandTest, FamiliesByModelAndKind) {
    const QString site1 = QStringLiteral("create_site396 1 North 0 0");
    const QString site2 = QStringLiteral("create_site396 2 South 1 0");
    const QString refused = QStringLiteral("Not supported by this scanner model");
    struct Case {
        int model;
        // The expected calls for the two kinds of import, in order. An empty list means that no
        // recorded builder runs, either because the import is refused or because the model has its
        // own path.
        QStringList trunked, conventional;
        QString trunk_message, conv_message;
    };
    const QStringList groups330 = {"build_groupienumbers250", "maak_detemp330"};
    const QStringList conv_bank = {"maak_detemp"};
    const Case cases[] = {
        {396, {"create_data396", site1, site2}, {"maak_detemp396"}, {}, {}},
        {230, {"create_data330 0", "create_site330s 0"}, groups330, {}, {}},
        {330, {"create_data330 0", "create_site330s 0"}, groups330, {}, {}},
        {996,
         {"create_data330 0", "create_site330 0 North", "create_site330 0 South"},
         groups330,
         {},
         {}},
        {250,
         {"create_data250", "create_site250"},
         {"build_groupienumbers250", "maak_detemp250"},
         {},
         {}},
        {433,
         {"create_data250", "create_site250"},
         {"build_groupienumbers250", "maak_detemp250"},
         {},
         {}},
        {96, {"create_site96", "create_data96"}, conv_bank, {}, {}},
        {160, {"create_site96", "create_data96"}, conv_bank, {}, {}},
        {300, {"create_site96", "create_data96"}, conv_bank, {}, {}},
        {101, {"create_site1030"}, conv_bank, {}, {}},
        {125, {"create_site1030"}, conv_bank, {}, {}},
        {260, {"create_site1030"}, conv_bank, {}, {}},
        {705, {"create_site1030"}, conv_bank, {}, {}},
        {1030, {"create_site1030"}, conv_bank, {}, {}},
        {83, {}, {"maak_detemp83"}, refused, {}},
        {95, {}, {"maak_detemp433"}, refused, {}},
        {75, {}, conv_bank, refused, {}},
        {1005, {}, conv_bank, refused, {}},
        {0,
         {"count_cc_500", "create_data500 0 copy 0", "create_site500 0 0 0", "create_site500 0 0 1",
          "count_objects"},
         {"build_groupienumbers250", "maak_detemp500"},
         {},
         {}},
        {245, {}, {}, {}, {}},
        {1004, {}, {}, "not defined 1004", "not defined 1004"},
    };
    for (const Case& c : cases) {
        // Kind 0 imports the trunked system and kind 1 the conventional frequencies, with the same
        // selection in place for both.
        for (const int kind : {0, 1}) {
            restart();
            selection();
            m.model_code = c.model;
            s.view_type = qint16(kind);
            s.Combo7 = 0;
            // Set to 0 before the run, so a 1 afterwards comes from the command itself.
            list_settings().unsaved_changes = 0;
            prompts.clear();
            run_other(recorder());
            // The editor's calls are appended after the builders' calls, so this list shows the
            // order within each group but not how the two groups interleave.
            QStringList all = calls + editor->calls;
            EXPECT_EQ(all, kind == 0 ? c.trunked : c.conventional) << c.model << " " << kind;
            const QString message = kind == 0 ? c.trunk_message : c.conv_message;
            EXPECT_EQ(prompts.messages(), message.isEmpty() ? QStringList{} : QStringList{message})
                << c.model << " " << kind;
            // Only the refusal text counts as stopped. Model 1004 gives a message too, "not
            // defined 1004", and still marks the settings as changed.
            const bool stopped = message == refused;
            EXPECT_EQ(list_settings().unsaved_changes, stopped ? 0 : 1) << c.model << " " << kind;
            // These two models set the timer for both kinds of import; the others leave it at 0.
            const bool timer = c.model == 250 || c.model == 433;
            EXPECT_EQ((editor->values[{EditorMember::Timer1, 0}]), timer ? 1 : 0) << c.model;
            // This system's own model builds through its own builders only.
            if (c.model == 245) {
                EXPECT_GT(store().tv_data.count(), 0) << kind;
            }
        }
    }
}

TEST_F(OtherCommandTest, Refusals) {
    struct Case {
        int model;
        int kind;
        const char* type;
        int bank;
        // A null pointer marks the case in which nothing is refused and the builders must run.
        const char* message;
    };
    // LTR is refused on model 96 for conventional imports as well, yet accepted on 160. Model 8200
    // has its own wording for a missing bank, and for a trunked import it reports the unsupported
    // model even though the bank is missing too.
    const Case cases[] = {
        {96, 0, "LTR", 0, "trunk system type not supported by this scanner model"},
        {96, 1, "LTR", 0, "trunk system type not supported by this scanner model"},
        {160, 0, "LTR", 0, nullptr},
        {101, 0, "Motorola", -1, "Please first select a bank for import"},
        {1030, 1, "Motorola", -1, "Please first select a bank for import"},
        {83, 1, "Motorola", -1, "Please first select a bank for import"},
        {95, 1, "Motorola", -1, "Please first select a bank for import"},
        {8200, 1, "Motorola", -1, "Please select a bank for import"},
        {8200, 0, "Motorola", -1, "Not supported by this scanner model"},
    };
    for (const Case& c : cases) {
        restart();
        selection();
        s.Label2[0] = QString::fromLatin1(c.type);
        m.model_code = c.model;
        s.view_type = qint16(c.kind);
        s.Combo7 = c.bank;
        prompts.clear();
        run_other(recorder());
        if (c.message) {
            // Exactly one message is expected, so the command has to stop at the first reason it
            // finds.
            EXPECT_EQ(prompts.messages(), QStringList{c.message}) << c.model;
            // A refusal comes before any builder runs and leaves the list unmarked.
            EXPECT_EQ(calls, QStringList{}) << c.model;
            EXPECT_EQ(list_settings().unsaved_changes, 0) << c.model;
        } else {
            EXPECT_FALSE(calls.isEmpty()) << c.model;
        }
    }
}

TEST_F(OtherCommandTest, Preparation) {
    // One site: checked with all its frequencies though the user checked none.
    s.Label2[0] = QStringLiteral("Motorola");
    // The last argument leaves the site unchecked, and the two frequencies below are unchecked in
    // the same way. With a single site the command checks them itself.
    site(QStringLiteral("Only"), "1", "2", "3", QString(), false);
    freq(0, QStringLiteral("851.0125"), "1", "d", false);
    freq(0, QStringLiteral("852.0125"), "2", "", false);
    tg(QStringLiteral("100"), QStringLiteral("Dispatch"), QString(), QStringLiteral("Police"));
    // One category more than the list of checked categories takes, to reach its upper end.
    for (int i = 1; i <= 21; ++i) {
        const int r = s.ListView5.add(QString(), QStringLiteral("Cat %1").arg(i));
        s.ListView5.set_checked(r, true);
    }
    m.model_code = 330;
    run_other(recorder());
    EXPECT_TRUE(s.ListView4.row(0).checked);
    EXPECT_TRUE(s.ListView2.row(0).checked && s.ListView2.row(1).checked);
    // This is the filter that takes every frequency, whatever its type; the command turns it on
    // here.
    EXPECT_TRUE(s.check8[3]);
    // Entry 0 stays empty and the categories start at 1, so the twentieth is in entry 20. Category
    // 21 is dropped.
    const auto& cats = run.b.checked_tg_categories;
    EXPECT_EQ(cats[0], QString());
    EXPECT_EQ(cats[1], "Cat 1");
    EXPECT_EQ(cats[20], "Cat 20");
    EXPECT_FALSE(cats.end() != std::find(cats.begin(), cats.end(), QStringLiteral("Cat 21")));
}

TEST_F(OtherCommandTest, EdacsLtrWarningOnlyForFixedMemory) {
    struct Case {
        bool dynamic, sites_only;
        int warnings;
    };
    // The warning needs both conditions: memory that is not dynamic and a model that is not
    // sites-only. Changing either one silences it.
    for (const Case c : {Case{false, false, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
        restart();
        selection();
        // The type is written "Edacs" here and "EDACS" in other tests, so the warning must not
        // depend on capitals.
        s.Label2[0] = QStringLiteral("Edacs");
        m.model_code = 330;
        m.dynamic_memory = c.dynamic;
        s.sites_only_model = c.sites_only;
        prompts.clear();
        run_other(recorder());
        EXPECT_EQ(prompts.messages().size(), c.warnings);
        // The two calls are the data and the site builder of model 330, the same number with or
        // without the warning.
        EXPECT_EQ(calls.size(), 2);  // the import goes on after it
    }
}

TEST_F(OtherCommandTest, StoreRoomFor396) {
    // The values on both sides of the limit: a store of exactly 30000 nodes still imports and one
    // more stops the command.
    for (const int nodes : {30000, 30001}) {
        restart();
        selection();
        // Counting starts at the nodes already in the store, so the total is exact whatever
        // restart() leaves there. The number in the key keeps the added nodes distinct.
        for (int i = store().tv_data.count(); i < nodes; ++i)
            store().tv_data.add(QString(), QStringLiteral("X%1").arg(i), QString());
        m.model_code = 396;
        prompts.clear();
        run_other(recorder());
        if (nodes == 30000) {
            // value(0) gives an empty text for an empty list, so a missing call fails the
            // comparison instead of reading past the end.
            EXPECT_EQ(calls.value(0), "create_data396");
        } else {
            EXPECT_EQ(prompts.messages(),
                      QStringList{"Out of storage space, reached storage limit (30000 objects)."});
            EXPECT_EQ(calls, QStringList{});
        }
    }
}

TEST_F(OtherCommandTest, Group500Copies) {
    struct Case {
        // One copy holds 32 channels and the number of copies is rounded up: 32 gives 1, 33 gives
        // 2 and 65 gives 3. The question comes only when more than one copy is needed.
        int channels;
        MsgAnswer answer;
        int data_calls;
        bool asked, declined;
    };
    const Case cases[] = {
        {32, MsgAnswer::Yes, 1, false, false},
        {33, MsgAnswer::No, 0, true, true},
        {33, MsgAnswer::Yes, 2, true, false},
        {65, MsgAnswer::Yes, 3, true, false},
    };
    for (const Case& c : cases) {
        restart();
        selection();
        m.model_code = 0;
        cc_count = c.channels;
        prompts.clear();
        // An answer is queued only for the cases that expect a question.
        if (c.asked) prompts.answer(c.answer);
        run_other(recorder());
        EXPECT_EQ(calls.filter(QStringLiteral("create_data500")).size(), c.data_calls);
        // One message for the question, and a second one after the answer No.
        EXPECT_EQ(prompts.messages().size(), (c.asked ? 1 : 0) + (c.declined ? 1 : 0));
        if (c.declined) {
            EXPECT_EQ(prompts.messages().last(),
                      "Please decrease the number of sites and try again.");
            // The channels are counted before the question, so that call remains, but no data
            // builder may follow it.
            EXPECT_EQ(calls, QStringList{"count_cc_500"});
        }
    }
    // Only Motorola and Project 25 count; the rebanded flag is the first checked site's.
    restart();
    selection();
    // With North unchecked, South is the first checked site, and South is the rebanded one.
    s.ListView4.set_checked(0, false);
    s.Label2[0] = QStringLiteral("EDACS");
    m.model_code = 0;
    run_other(recorder());
    // EDACS is not counted, so the data builder is the first call, and its first number stays 0
    // although South is rebanded.
    EXPECT_EQ(calls.value(0), "create_data500 0 copy 0");
    restart();
    selection();
    s.ListView4.set_checked(0, false);
    m.model_code = 0;
    run_other(recorder());
    // Motorola is counted first, which moves the data builder to position 1. Its first number is
    // now 1, taken from South.
    EXPECT_EQ(calls.value(1), "create_data500 1 copy 0");
}

// With this system's model the command is step 15's: the same store and department files.
TEST_F(OtherCommandTest, OwnModelAsBefore) {
    // Runs the same import along one of the two paths and returns the outcome as text: key and
    // text of every store node, followed by the lines of the department file. Both runs must start
    // from the same state, so the restart and the new selection belong inside the lambda.
    auto build = [this](bool through_other) {
        restart();
        // Replaces whatever restart() set in the selection, so that both paths get the same input.
        s = ImportSelection{};
        s.Check12.fill(true);
        s.CboSystem = QStringLiteral("Metro Net");
        s.CboCounty = QStringLiteral(">>>  Select  <<<");
        selection();
        m.model_code = 245;
        if (through_other) {
            run_other(recorder());
        } else {
            run_import();
        }
        QStringList out;
        store().tv_data.for_each([&](const TreeNode* n) { out << n->key + u'=' + n->text; });
        out << file_lines(1, 0);
        return out;
    };
    const QStringList before = build(false);
    const QStringList now = build(true);
    EXPECT_EQ(now, before);
    // The recorder was passed to the command but never called, so this model goes past the other
    // models' builders.
    EXPECT_EQ(calls, QStringList{});
    // Without this, two runs that both produced nothing would count as equal.
    EXPECT_GT(before.size(), 3);
}

// The real conventional builders behind the command, once per family: each leaves the
// selection's frequency in its model's target.
TEST_F(OtherCommandTest, RealConventionalBuilders) {
    // Looks at the start of the text only, since a record has more fields after the frequency.
    auto in_store = [] {
        bool found = false;
        store().tv_data.for_each([&](const TreeNode* n) {
            if (n->text.startsWith(QStringLiteral("FRQ,154.43"))) found = true;
        });
        return found;
    };
    // Field 1 of channel 1 in bank 0, the same key order as the channel tables use.
    auto in_bank = [this] { return tables.channel(1, 1, 0) == u"154.43"; };
    // Any row of the grid of bank 0 will do; the exact row is the subject of other tests.
    auto in_grid = [this] {
        for (int r = 1; r < editor->convgrid[0].Rows(); ++r)
            if (editor->convgrid[0].TextMatrix(r, 1) == u"154.43") return true;
        return false;
    };
    struct Case {
        int model;
        // Each case brings its own check. It runs after the import and reads the tables, editor or
        // store as they are at that moment.
        std::function<bool()> imported;
    };
    const Case cases[] = {
        {396, in_store}, {250, in_bank}, {433, in_bank},
        {95, in_bank},   {83, in_bank},  {96, in_grid},
    };
    for (const Case& c : cases) {
        restart();
        selection();
        m.model_code = c.model;
        // The sizes, channel tables and grids are prepared for every case, whichever of them the
        // model writes to, so the cases can share one setup.
        m.num_banks = 10;
        m.bank_size = 20;
        m.num_chan = 10;
        m.num_offs = 1;
        tables.legacy_channels.emplace(20, 10);
        for (FlexGrid& g : editor->convgrid)
            FakeBankEditor::lay_out(g, {"Frequency", "Name", "Mode", "Tone"}, 10);
        s.view_type = 1;
        s.Combo7 = 0;
        if (c.model == 96) s.Text9 = QStringLiteral("1");  // the bank grid's start box
        prompts.clear();
        run_other(default_builders());
        EXPECT_TRUE(c.imported()) << c.model;
        // No message may appear, so an import that wrote the frequency but also complained would
        // fail.
        EXPECT_EQ(prompts.messages(), QStringList{}) << c.model;
        EXPECT_EQ(list_settings().unsaved_changes, 1) << c.model;
    }
}

// The other models' record lines hold no comma inside a field: the service's commas go into
// them as ";", while the selection's lists keep the texts as the service sent them.
TEST_F(OtherCommandTest, OtherModelsWriteTheServicesCommasAsSemicolons) {
    restart();
    // The description holds a comma and a semicolon. The comma changes and the semicolon stays, so
    // "A, B; C" is written as "A; B; C".
    conv("154.43", "A, B; C", "", "Sub, One");
    m.model_code = 396;
    s.view_type = 1;
    s.CboCounty = "Kings, NY";
    run_other(default_builders());
    EXPECT_EQ(prompts.messages(), QStringList{});
    QStringList lines;
    store().tv_data.for_each([&](const TreeNode* n) { lines << n->text; });
    // The whole record is compared here. The space after the comma is kept, so "Sub, One" becomes
    // "Sub; One".
    EXPECT_TRUE(lines.contains("GIN,type,Sub; One,1,0,0,0,0,0")) << lines.join('|').toStdString();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) {
        // The county loses the space as well: "Kings, NY" becomes "Kings;NY", unlike the other two
        // texts.
        return l.startsWith("SIN,Conventional,Kings;NY,");
    })) << lines.join('|').toStdString();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) {
        return l.startsWith("FRQ,154.43,A; B; C,,");
    })) << lines.join('|').toStdString();
    // The replacement must work on a copy. If it changed the list itself, the selection would no
    // longer show the service's own text.
    EXPECT_EQ(s.ListView3.text(0, lv3::kDescription), "A, B; C");
    EXPECT_EQ(s.ListView3.text(0, lv3::kSubcategory), "Sub, One");
}
