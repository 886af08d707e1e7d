#include "backend/sdl/SpeechDispatcherVoice.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <strings.h>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "base/Log.h"

#if __has_include(<speech-dispatcher/libspeechd.h>)
#include <speech-dispatcher/libspeechd.h>
#define TAMU_HAVE_LIBSPEECHD 1
#endif

namespace eng {

namespace {
// "fr-FR" -> "fr"; Mandarin is tagged "cmn" by some voices and "zh" by the game.
std::string languagePart(const std::string& tag) {
    std::string part = tag.substr(0, tag.find_first_of("-_"));
    for (char& c : part) c = char(std::tolower(static_cast<unsigned char>(c)));
    return part == "cmn" ? "zh" : part;
}
}  // namespace

struct SpeechDispatcherVoice::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    bool listed = false;
    bool quit = false;
    std::map<std::string, std::set<std::string>> languages;  // language part -> the tags the server knows
    struct Command {
        bool cancel = false;
        int id = 0;
        std::string text, language;
        int rate = 0;
    };
    std::deque<Command> commands;
    std::map<size_t, int> idOfMessage;                     // the server's message id -> ours
    std::vector<std::pair<size_t, DeviceVoiceEvent>> raw;  // events as the server sent them
    std::vector<std::string> notes;  // for the log, written by the caller's thread (the log is not thread-safe)
};

#ifdef TAMU_HAVE_LIBSPEECHD
namespace {
// The library's functions, looked up once.
struct Library {
    decltype(&spd_open2) open = nullptr;
    decltype(&spd_close) close = nullptr;
    decltype(&spd_say) say = nullptr;
    decltype(&spd_cancel) cancel = nullptr;
    decltype(&spd_set_notification_on) notifyOn = nullptr;
    decltype(&spd_set_language) setLanguage = nullptr;
    decltype(&spd_set_voice_rate) setRate = nullptr;
    decltype(&spd_list_synthesis_voices) listVoices = nullptr;
    decltype(&free_spd_voices) freeVoices = nullptr;

    bool load(const char* file, std::string& why) {
        void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            why = dlerror();
            return false;
        }
        auto find = [&](auto& fn, const char* symbol) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, symbol));
            if (!fn) why += std::string(why.empty() ? "" : ", ") + symbol + " missing";
        };
        find(open, "spd_open2");
        find(close, "spd_close");
        find(say, "spd_say");
        find(cancel, "spd_cancel");
        find(notifyOn, "spd_set_notification_on");
        find(setLanguage, "spd_set_language");
        find(setRate, "spd_set_voice_rate");
        find(listVoices, "spd_list_synthesis_voices");
        find(freeVoices, "free_spd_voices");
        return why.empty();  // the handle stays open: the callbacks live in the library
    }
};

// libspeechd's callbacks carry no pointer of ours: the one connection's shared state.
std::mutex g_callbackMutex;
std::weak_ptr<SpeechDispatcherVoice::Shared> g_callbackTarget;

void onEvent(size_t message, size_t, SPDNotificationType type) {
    std::shared_ptr<SpeechDispatcherVoice::Shared> shared;
    {
        std::lock_guard<std::mutex> lock(g_callbackMutex);
        shared = g_callbackTarget.lock();
    }
    if (!shared) return;
    DeviceVoiceEvent e;
    e.kind = type == SPD_EVENT_BEGIN ? DeviceVoiceEvent::Started : DeviceVoiceEvent::Ended;  // END and CANCEL
    std::lock_guard<std::mutex> lock(shared->mutex);
    if (shared->raw.size() < 1000) shared->raw.push_back({message, e});
}

void work(std::shared_ptr<SpeechDispatcherVoice::Shared> shared, std::string file) {
    Library spd;
    std::string why;
    SPDConnection* connection = nullptr;
    if (spd.load(file.c_str(), why)) {
        char* error = nullptr;
        connection = spd.open("tamu", "speech", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
        if (!connection) why = error ? error : "no connection";
        std::free(error);
    }
    if (connection) {
        connection->callback_begin = connection->callback_end = connection->callback_cancel = onEvent;
        spd.notifyOn(connection, SPD_BEGIN);
        spd.notifyOn(connection, SPD_END);
        spd.notifyOn(connection, SPD_CANCEL);
        std::map<std::string, std::set<std::string>> languages;
        if (SPDVoice** voices = spd.listVoices(connection)) {
            for (SPDVoice** v = voices; *v; ++v) {
                if (!(*v)->name || !(*v)->language || std::string((*v)->name).find('+') != std::string::npos) continue;
                languages[languagePart((*v)->language)].insert((*v)->language);
            }
            spd.freeVoices(voices);
        }
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->notes.push_back("speech-dispatcher: voices for " + std::to_string(languages.size()) + " languages");
        shared->languages = std::move(languages);
    } else {
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->notes.push_back("speech-dispatcher is not there (" + why + "): the game's clips speak");
    }
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->listed = true;
    }
    while (connection) {
        SpeechDispatcherVoice::Shared::Command c;
        {
            std::unique_lock<std::mutex> lock(shared->mutex);
            shared->wake.wait(lock, [&] { return shared->quit || !shared->commands.empty(); });
            if (shared->quit) break;
            c = std::move(shared->commands.front());
            shared->commands.pop_front();
        }
        spd.cancel(connection);
        if (c.cancel) continue;
        spd.setLanguage(connection, c.language.c_str());
        spd.setRate(connection, c.rate);
        int message = spd.say(connection, SPD_TEXT, c.text.c_str());
        std::lock_guard<std::mutex> lock(shared->mutex);
        if (message < 0) {
            DeviceVoiceEvent e{DeviceVoiceEvent::Failed, c.id, "the server refused the text"};
            shared->raw.push_back({0, e});
        } else {
            shared->idOfMessage[size_t(message)] = c.id;
        }
    }
    if (connection) spd.close(connection);
}
}  // namespace
#endif

SpeechDispatcherVoice::SpeechDispatcherVoice(const char* library)
    : shared_(std::make_shared<Shared>()), library_(library) {}

void SpeechDispatcherVoice::startOnce() {
    if (started_) return;
    started_ = true;
#ifdef TAMU_HAVE_LIBSPEECHD
    {
        std::lock_guard<std::mutex> lock(g_callbackMutex);
        g_callbackTarget = shared_;
    }
    // Detached: a server that never answers must not hold up the end of the program. The
    // thread keeps the shared state alive as long as it runs.
    std::thread(work, shared_, library_).detach();
#else
    shared_->listed = true;
    shared_->notes.push_back("built without libspeechd: the game's clips speak");
#endif
}

SpeechDispatcherVoice::~SpeechDispatcherVoice() {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->quit = true;
    shared_->wake.notify_all();
}

void SpeechDispatcherVoice::logNotes() {
    std::vector<std::string> notes;
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        notes.swap(shared_->notes);
    }
    for (const std::string& note : notes) logInfo(note);
}

DeviceVoiceAnswer SpeechDispatcherVoice::voiceFor(const std::string& language) {
    startOnce();
    logNotes();
    std::lock_guard<std::mutex> lock(shared_->mutex);
    if (!shared_->listed) return DeviceVoiceAnswer::Listing;
    return shared_->languages.count(languagePart(language)) ? DeviceVoiceAnswer::Speaks : DeviceVoiceAnswer::None;
}

void SpeechDispatcherVoice::say(int id, const std::string& text, const std::string& language, double rate) {
    startOnce();
    std::lock_guard<std::mutex> lock(shared_->mutex);
    Shared::Command c;
    c.id = id;
    c.text = text;
    c.language = language;
    // The tag asked for when the server has it ("fr-FR"), else the language's plainest
    // ("es", "cmn" for "zh-CN"), never a region's variant picked by chance ("en-029").
    if (auto known = shared_->languages.find(languagePart(language)); known != shared_->languages.end()) {
        auto same = std::find_if(known->second.begin(), known->second.end(), [&](const std::string& tag) {
            return strcasecmp(tag.c_str(), language.c_str()) == 0;
        });
        c.language = same != known->second.end()
                         ? *same
                         : *std::min_element(known->second.begin(), known->second.end(),
                                             [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    }
    c.rate = int(std::clamp((rate - 1) * 100, -100.0, 100.0));
    shared_->commands.clear();  // a new sentence replaces any not yet handed over
    shared_->commands.push_back(std::move(c));
    shared_->wake.notify_all();
}

void SpeechDispatcherVoice::cancel() {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    Shared::Command stop;
    stop.cancel = true;
    shared_->commands.clear();
    shared_->commands.push_back(std::move(stop));
    shared_->wake.notify_all();
}

std::vector<DeviceVoiceEvent> SpeechDispatcherVoice::takeEvents() {
    logNotes();
    std::lock_guard<std::mutex> lock(shared_->mutex);
    std::vector<DeviceVoiceEvent> events;
    // An event can come before spd_say has told the worker its message id: it waits.
    std::vector<std::pair<size_t, DeviceVoiceEvent>> early;
    for (auto& [message, e] : shared_->raw) {
        if (message == 0) {
            events.push_back(e);
        } else if (auto it = shared_->idOfMessage.find(message); it != shared_->idOfMessage.end()) {
            e.id = it->second;
            events.push_back(e);
        } else if (early.size() < 100) {
            early.push_back({message, e});
        }
    }
    shared_->raw = std::move(early);
    return events;
}

}  // namespace eng
