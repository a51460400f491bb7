#pragma once
// Secrets (the web-service password) never go into the settings file. The program installs the
// desktop's secret store (platform_keychain/keychain_credential_store.h); where none answers,
// or none is installed, they are kept for this session only.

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

// The store in force: the one installed, else one in memory for the session.
CredentialStore& credential_store();
// Installs s (not owned); nullptr returns to the session's store in memory.
void set_credential_store(CredentialStore* s);
