/*
 * Keeps secrets in the desktop's keychain with an in-memory store in front. Reads try memory first
 * and copy what the keychain gives into it; writes and removals change memory first, then the
 * keychain. Keychain jobs are asynchronous, so each is waited for in a local event loop. Once a
 * read or write finds the keychain failing, it is left alone for the rest of the run and memory
 * alone serves.
 */
#include "platform_keychain/keychain_credential_store.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

#include "platform/credential_store.h"

namespace {

const QString kService = QStringLiteral("zorm536");

// Runs a keychain job to its end; a secret store that does not answer within a few
// seconds counts as absent.
bool run_job(QKeychain::Job& job) {
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The job lives on the caller's stack, so it must not delete itself.
    job.setAutoDelete(false);
    job.start();
    timeout.start(5000);
    // If the job finished inside start(), its quit() came before the loop ran and would be lost;
    // exec() would then sit out the 5 seconds.
    if (!finished) loop.exec();
    return finished && job.error() == QKeychain::NoError;
}

class KeychainCredentialStore final : public CredentialStore {
  public:
    std::optional<QString> read(const QString& key) override {
        if (auto v = session_.read(key)) return v;
        if (!available_) return std::nullopt;
        QKeychain::ReadPasswordJob job(kService);
        job.setKey(key);
        if (!run_job(job)) {
            // A missing entry still proves that the store works; any other failure, a timeout
            // included, stops further use.
            if (job.error() != QKeychain::EntryNotFound) available_ = false;
            return std::nullopt;
        }
        session_.write(key, job.textData());
        return job.textData();
    }

    bool write(const QString& key, const QString& value) override {
        session_.write(key, value);
        if (!available_) return true;
        QKeychain::WritePasswordJob job(kService);
        job.setKey(key);
        job.setTextData(value);
        if (!run_job(job)) available_ = false;
        return true;
    }

    bool remove(const QString& key) override {
        session_.remove(key);
        if (!available_) return true;
        QKeychain::DeletePasswordJob job(kService);
        job.setKey(key);
        run_job(job);
        return true;
    }

  private:
    MemoryCredentialStore session_;
    bool available_ = true;
};

}  // namespace

CredentialStore& keychain_credential_store() {
    static KeychainCredentialStore keychain;
    return keychain;
}
