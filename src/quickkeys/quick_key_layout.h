#pragma once
// The quick-key layout of the store: ten keys at a time (a page), one list per key and an
// eleventh list of the objects without a key, either for every system or for the departments
// and sites of one system. The lists are rearranged freely; a write-back stores the new key of
// every entry moved to another list and leaves every other record exactly as it was.

#include <QList>
#include <QString>
#include <array>
#include <optional>

class NodeTree;
struct ListSettings;
class SystemTable;

namespace quick_key {
constexpr int kKeyLists = 10;
constexpr int kNoKeyList = 10;  // "No Key Assigned:"
constexpr int kLists = 11;
constexpr int kPages = 10;
}  // namespace quick_key

// The list a record's quick-key text stands in on page: 0 to 9 for its key on that page,
// kNoKeyList for no key ("", ".", "Off" or "None" in any case, or a text that does not begin
// with a number); nullopt for a key of another page or no valid key (150, -1, 7.5).
std::optional<int> quick_key_list(const QString& value, int page);

struct QuickKeyEntry {
    QString key;       // the store node's key
    QString text;      // "[C] ", "[T] ", "[DEP]" or "[SITE]" and the name
    int shown_in = 0;  // the list the entry was shown in when the lists were filled
};

// One entry of the choice box: index 0 is every system; the others one system's departments
// and sites.
struct QuickKeyChoice {
    QString text;
    int system = 0;
};

// "All Systems QuickKeys" and "<name> Departments/Sites" for every named system, ascending.
QList<QuickKeyChoice> quick_key_choices(const SystemTable& systems);

// The layout reads and writes the records of tree; p is the program whose unsaved flag and
// changed systems a write-back marks.
class QuickKeyLayout {
  public:
    QuickKeyLayout(NodeTree& tree, ListSettings& p) : tree_(tree), p_(p) {}

    int current_page = 0;
    std::array<QList<QuickKeyEntry>, quick_key::kLists> lists;

    // The systems view of the page on show.
    void show_datas();
    // The departments and sites of system s on the page on show, in store order.
    void show_datag(int system);
    // Writes the key of every entry that stands in another list than it was shown in: the
    // systems' field, or the departments' and sites' fields. Each changed system is marked
    // changed and the store unsaved.
    void process_new_keys();
    void process_new_keysg();

    // Moves the entries at rows (of list from) to the end of list to, walking the source from
    // its last row to its first, so several rows arrive in reverse order. Nothing moves when
    // from is to.
    void move_entries(int from, int to, const QList<int>& rows);

  private:
    enum class View { Systems, DepartmentsAndSites };
    void clear_lists();
    void place(const QString& key, const QString& text, const QString& value);
    void write_back(View view);

    NodeTree& tree_;
    ListSettings& p_;
};

// The editor's state over one opening: the choice on show and the page; each change of
// either first writes back the lists being left. systems gives the choices; tree and p are
// the layout's.
class QuickKeyEditor {
  public:
    QuickKeyEditor(NodeTree& tree, const SystemTable& systems, ListSettings& p);

    QList<QuickKeyChoice> choices;
    int shown_choice = 0;
    QuickKeyLayout layout;

    // The key list n stands for on the page on show.
    int list_key(int n) const { return 10 * layout.current_page + n; }
    void choose(int index);
    void choose_page(int page);
    // "Ok": the last write-back; the store counts as unsaved even when nothing moved.
    void ok();

  private:
    void write_back();
    void fill();

    ListSettings& p_;
};
