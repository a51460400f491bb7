/*
 * Stands in for the program's dialogs while a test runs: the object installs itself on
 * construction and takes itself out on destruction. The test queues answers first, all kinds in a
 * single queue; then each prompt adds a record to shown and, unless it is a beep, asks take() for
 * the answer at the front. An empty queue is no error: the prompt falls back to a default. A front
 * answer of another kind fails the test.
 */
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

ScriptedPrompter::ScriptedPrompter() {
    set_prompter(this);
}

ScriptedPrompter::~ScriptedPrompter() {
    set_prompter(nullptr);
}

void ScriptedPrompter::answer(MsgAnswer a) {
    script_.push_back(a);
}
// A nullopt here is itself an answer, a cancelled input box, and takes a place in the queue like a
// text does.
void ScriptedPrompter::answer_input(std::optional<QString> text) {
    script_.push_back(std::move(text));
}
void ScriptedPrompter::answer_file(const QString& path) {
    script_.push_back(FileAnswer{path, QString()});
}
void ScriptedPrompter::answer_file(const QString& path, const QString& filter) {
    script_.push_back(FileAnswer{path, filter});
}
void ScriptedPrompter::answer_folder(const QString& path) {
    script_.push_back(FolderAnswer{path});
}

QStringList ScriptedPrompter::messages() const {
    QStringList out;
    for (const auto& r : shown)
        if (r.kind == PromptRecord::Kind::Message) out << r.text;
    return out;
}

// The comparison counts as 0 or 1, so the sum is the number of beep records.
int ScriptedPrompter::beeps() const {
    int n = 0;
    for (const auto& r : shown) n += r.kind == PromptRecord::Kind::Beep;
    return n;
}

// Drops records, unused answers and the callback together, so pending() is 0 afterwards. The
// object stays installed as the prompter.
void ScriptedPrompter::clear() {
    shown.clear();
    script_.clear();
    while_open = nullptr;
}

template <typename T>
std::optional<T> ScriptedPrompter::take() {
    if (script_.empty()) return std::nullopt;
    // A mismatched answer is reported but left at the front, so later prompts of the wrong kind
    // fail too until one of the right kind consumes it.
    if (!std::holds_alternative<T>(script_.front())) {
        ADD_FAILURE() << "the next scripted answer is for another kind of prompt";
        return std::nullopt;
    }
    T v = std::get<T>(script_.front());
    script_.pop_front();
    return v;
}

MsgAnswer ScriptedPrompter::message(const QString& text, MsgButtons buttons, MsgIcon,
                                    const QString& title) {
    PromptRecord r;
    r.kind = PromptRecord::Kind::Message;
    r.text = text;
    r.title = title;
    r.buttons = buttons;
    r.owner = prompt_owner();
    shown.push_back(r);
    // The record is already in shown and no answer has been taken yet, so the callback can look at
    // this box and can even queue the answer it will get. A prompt that the callback itself raises
    // takes its answer first.
    if (while_open) while_open(text);
    if (auto a = take<MsgAnswer>()) return *a;
    // Unscripted: the first button of the box.
    switch (buttons) {
        case MsgButtons::Ok:
        case MsgButtons::OkCancel:
            return MsgAnswer::Ok;
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return MsgAnswer::Yes;
        case MsgButtons::RetryCancel:
            return MsgAnswer::Retry;
        case MsgButtons::AbortRetryIgnore:
            return MsgAnswer::Abort;
    }
    return MsgAnswer::Ok;
}

std::optional<QString> ScriptedPrompter::input(const QString& prompt, const QString& title,
                                               const QString& default_text) {
    PromptRecord r;
    r.kind = PromptRecord::Kind::Input;
    r.text = prompt;
    r.title = title;
    shown.push_back(r);
    // Two optionals are nested here: the outer one is empty when the script had nothing to give,
    // the inner one when the script says cancel. The caller gets nullopt for both.
    if (auto a = take<std::optional<QString>>()) return *a;
    return std::nullopt;
}

QString ScriptedPrompter::file_dialog(const FileDialogRequest& request) {
    return file_dialog_answer(request).path;
}

FileDialogAnswer ScriptedPrompter::file_dialog_answer(const FileDialogRequest& request) {
    PromptRecord r;
    r.kind = PromptRecord::Kind::File;
    r.text = request.title;
    r.file = request;
    shown.push_back(r);
    const std::optional<FileAnswer> a = take<FileAnswer>();
    if (!a) return {QString(), request.filter_index};
    // Without a named filter the index of the request goes back unchanged, as if the user had left
    // the filter alone.
    if (a->filter.isEmpty()) return {a->path, request.filter_index};
    // Filter indexes count from 1 while the list counts from 0, so a match on the third
    // description, i = 2, returns 3.
    for (qsizetype i = 0; i < request.filters.size(); ++i)
        if (request.filters[i].first == a->filter) return {a->path, int(i) + 1};
    ADD_FAILURE() << "the dialog offers no filter \"" << a->filter.toStdString() << '"';
    return {QString(), request.filter_index};
}

QString ScriptedPrompter::folder_dialog(const FolderDialogRequest& request) {
    PromptRecord r;
    r.kind = PromptRecord::Kind::Folder;
    r.text = request.title;
    r.folder = request;
    shown.push_back(r);
    if (auto a = take<FolderAnswer>()) return a->path;
    return QString();
}

void ScriptedPrompter::beep() {
    PromptRecord r;
    r.kind = PromptRecord::Kind::Beep;
    shown.push_back(r);
}
