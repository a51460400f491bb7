#pragma once
// Secrets (the web-service password) never go into the settings file. They are kept in the
// desktop's secret store; where none answers, they are kept for this session only.

#include <QHash>
#include <QString>
#include <optional>

class CredentialStore {
  public:
    virtual ~CredentialStore() = default;
    virtual std::optional<QString> read(const QString& key) = 0;
    virtual bool write(const QString& key, const QString& value) = 0;
    virtual bool remove(const QString& key) = 0;
};

// Keeps secrets in memory for the life of the process.
class MemoryCredentialStore : public CredentialStore {
  public:
    std::optional<QString> read(const QString& key) override;
    bool write(const QString& key, const QString& value) override;
    bool remove(const QString& key) override;

  private:
    QHash<QString, QString> values_;
};

// The store in force: the desktop secret store with an in-memory fallback, unless another
// store was installed.
CredentialStore& credential_store();
// Installs s (not owned); nullptr returns to the default store.
void set_credential_store(CredentialStore* s);
