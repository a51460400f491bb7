#pragma once
// The web pages the import window opens for the county or the system chosen, from its "View"
// buttons and its captions, and the captions' other shortcuts.

#include "rr/import/import_page_urls.h"

class ImportCascade;
class ImportLoginStrip;
class SettingsStore;
struct ImportProgress;

class ImportWebPages {
  public:
    // The pages are those of what cascade has chosen; the account's captions act on login.
    ImportWebPages(const SettingsStore& settings, const ImportCascade* cascade,
                   ImportLoginStrip* login, const ImportProgress& progress)
        : settings_(settings), cascade_(cascade), login_(login), progress_(progress) {}

    // "View County Updates" (0), "View Updates" (1), "View" beside the counties (3) and
    // beside the systems (6).
    void page_button(int Index);
    // A caption double-clicked: "UserName:" / "PassWord:" (1, 2) offer to clear the account,
    // "County:" (3) and the systems' caption (6) open their item's page.
    void caption_double_clicked(int Index);
    // A caption right-clicked: shows the "debug" box.
    void caption_pressed(int Index, int Button);

  private:
    void open(RrPage page, qint32 id, bool trunked = false) const;

    const SettingsStore& settings_;
    const ImportCascade* cascade_;
    ImportLoginStrip* login_;
    const ImportProgress& progress_;
};
