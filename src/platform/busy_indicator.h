#pragma once
// Shows the user that a step is running that keeps the window from answering for a while (the
// wait cursor). Logic marks such a step with a BusyScope and never touches the cursor itself;
// the program installs the indicator of its ui layer. Without one installed nothing is shown.

class BusyIndicator {
  public:
    virtual ~BusyIndicator() = default;
    // Calls nest: the indicator shows from the first begin until every begin has had its end.
    virtual void begin() = 0;
    virtual void end() = 0;
};

// The indicator in force; nullptr while none is installed.
BusyIndicator* busy_indicator();
// Installs indicator (not owned); nullptr removes it.
void set_busy_indicator(BusyIndicator* indicator);

// Shows the indicator in force from construction to destruction; nothing when shown is false.
class BusyScope {
  public:
    explicit BusyScope(bool shown = true);
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

  private:
    BusyIndicator* indicator_;  // the one begun, so that the same one ends
};
