#pragma once
// The builders the import command runs for the other scanner models, as a set a test can
// replace to record the calls. default_builders() gives the real ones.

#include <QString>
#include <functional>

#include "rr/other_models/import_context.h"

struct BuilderSet {
    using Plain = std::function<void(ImportContext&)>;
    Plain create_data396;
    std::function<void(ImportContext&, int row, const QString& name, bool rebanded, bool splinter)>
        create_site396;
    Plain maak_detemp396;
    std::function<void(ImportContext&, int& sys)> create_data330;
    std::function<void(ImportContext&, int& sys)> create_site330s;
    std::function<void(ImportContext&, int& sys, int row, const QString& name)> create_site330;
    Plain maak_detemp330;
    Plain build_groupienumbers250;
    Plain maak_detemp83;
    Plain maak_detemp;
    Plain create_data96;
    Plain create_site96;
    Plain create_site1030;
    std::function<void(ImportContext&, bool& rebanded)> create_data500;
    Plain count_cc_500;
    std::function<void(ImportContext&, int& n, int second, const QString& name)> create_site500;
    Plain maak_detemp500;
    Plain create_data250;
    Plain create_site250;
    Plain maak_detemp250;
    Plain maak_detemp433;
};

BuilderSet default_builders();
