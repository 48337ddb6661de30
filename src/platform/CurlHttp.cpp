/*
 * Downloads over HTTP with one thread for each request, and hands the answers over on the app's
 * thread. get() starts a Request, whose thread runs a Transfer, stores the response, marks the end
 * and wakes the app; deliver() then runs the callbacks. A cancelled request stays in the list
 * until its thread has ended and deliver() drops it. The list itself is not locked, so the public
 * methods belong on the app's thread.
 */
#include "platform/CurlHttp.h"

#include "platform/Device.h"
#include "runtime/Runtime.h"

#include <atomic>
#include <condition_variable>
#include <curl/curl.h>
#include <fmt/core.h>
#include <thread>

namespace plinkwood {

namespace {

// One download through libcurl. Only abort() may be called from a second thread.
class Transfer {
public:
    Transfer(const std::string& url, HttpLimits limits)
        : m_limits(limits)
    {
        constexpr auto protocols = "http,https";
        constexpr long mostRedirects = 5;

        curl_easy_setopt(m_easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, protocols);
        // Redirects are held to the same two schemes, so an answer cannot lead on to another kind,
        // such as a file.
        curl_easy_setopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
        curl_easy_setopt(m_easy, CURLOPT_DEFAULT_PROTOCOL, "https");
        curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, mostRedirects);
        curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Covers the whole transfer, redirects included, not just the connecting.
        curl_easy_setopt(m_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
        // Keeps libcurl from using signals for its time-outs, which does not go with several
        // threads.
        curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
        // An aborted transfer does not wait for a name look-up that hangs.
        curl_easy_setopt(m_easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(m_easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(m_easy, CURLOPT_USERAGENT, ("Plinkwood/" + Device::getAppVersion()).c_str());
        curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
    }

    // libcurl holds `this` as the target of receive(), so the object must stay where it is.
    Transfer(const Transfer&) = delete;

    ~Transfer()
    {
        curl_easy_cleanup(m_easy);
        curl_multi_cleanup(m_multi);
    }

    HttpResponse perform()
    {
        constexpr long firstSuccess = 200;
        constexpr long lastSuccess = 299;

        CURLcode result = runToEnd();
        // receive() refuses data for one reason only, the size limit, hence the message.
        if (result == CURLE_WRITE_ERROR)
            return {.error = "The answer is too large"};
        if (result != CURLE_OK)
            return {.error = curl_easy_strerror(result)};
        // To libcurl an answer such as 404 is a finished transfer, so the status needs its own
        // check. The body of such an answer is dropped.
        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        if (status < firstSuccess || status > lastSuccess)
            return {.error = fmt::format("HTTP status {}", status)};
        return {.body = std::move(m_body)};
    }

    void abort()
    {
        // The flag goes first. The other way round, the thread could wake, find it still false and
        // go back to waiting.
        m_aborted = true;
        curl_multi_wakeup(m_multi);
    }

private:
    // The multi interface, because only its wait can be interrupted.
    CURLcode runToEnd()
    {
        constexpr int longestWaitMs = 1000;

        curl_multi_add_handle(m_multi, m_easy);
        int running = 0;
        // Ends when no transfer is running, on an error of the multi handle, or on an abort. An
        // abort that comes before the thread gets here skips the loop.
        while (!m_aborted && curl_multi_perform(m_multi, &running) == CURLM_OK && running > 0)
            curl_multi_poll(m_multi, nullptr, 0, longestWaitMs, nullptr);

        int remaining = 0;
        const CURLMsg* message = curl_multi_info_read(m_multi, &remaining);
        // A finished transfer leaves a message with its result. Without one the loop was broken
        // off, which counts as an abort.
        CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(m_multi, m_easy);
        return result;
    }

    // The unnamed size is always 1 in libcurl, so `count` is in bytes. With a limit of 1000 and
    // 900 bytes held, 100 more still fit, while 101 end the transfer.
    static std::size_t receive(char* data, std::size_t, std::size_t count, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.m_body.size() + count > transfer.m_limits.bytes)
            return CURL_WRITEFUNC_ERROR;
        transfer.m_body.append(data, count);
        return count;
    }

    HttpLimits m_limits;
    CURL* m_easy = curl_easy_init();
    CURLM* m_multi = curl_multi_init();
    std::string m_body;
    std::atomic<bool> m_aborted = false;
};

}

// How the threads tell the app's thread that a request has ended.
struct CurlHttp::Signal {
    explicit Signal(Callback wake)
        : wake(std::move(wake))
    {
    }

    // Runs on a request's thread, not on the app's. May be empty.
    Callback wake;
    std::mutex mutex;
    std::condition_variable ended;
};

// The listener, the transfer and the thread of one get(). Dropping the last reference joins the
// thread, so it can block until the transfer ends.
class CurlHttp::Request final : public Listener<const HttpResponse&> {
public:
    Request(Runtime& runtime, const std::string& url, OnDone onDone, HttpLimits limits, Signal& signal)
        : Listener(std::move(onDone))
        , m_runtime(runtime)
        , m_transfer(url, limits)
        , m_thread([this, &signal] { work(signal); })
    {
    }

    bool hasEnded() const { return m_ended; }

    void deliver()
    {
        // A request that was cancelled after its transfer ended is passed over.
        if (isActive())
            m_runtime.run([this] { finish(m_response); });
    }

private:
    void work(Signal& signal)
    {
        m_response = m_transfer.perform();
        {
            // The response is complete before the flag is set, so whoever sees hasEnded() can read
            // it. The lock keeps the flag from changing between the check in waitForResponse() and
            // its going to sleep, when the notification would be missed.
            std::lock_guard lock(signal.mutex);
            m_ended = true;
        }
        signal.ended.notify_all();
        if (signal.wake)
            signal.wake();
    }

    void release() override
    {
        Listener::release();
        // Otherwise the join would wait for the download to finish or time out.
        m_transfer.abort();
    }

    Runtime& m_runtime;
    Transfer m_transfer;
    HttpResponse m_response;
    std::atomic<bool> m_ended = false;
    // Last, so that it starts after the rest is made and is joined before any of it goes.
    std::jthread m_thread;
};

CurlHttp::CurlHttp(Callback wake, HttpLimits limits)
    : m_limits(limits)
    , m_signal(std::make_unique<Signal>(std::move(wake)))
{
}

CurlHttp::~CurlHttp()
{
    // Aborts all of them before the first is joined, so that the waits do not add up.
    for (auto& request : m_requests)
        request->cancel();
}

Handle CurlHttp::get(Scope& scope, const std::string& url, OnDone onDone)
{
    // Runs once, ahead of the first curl_easy_init() and the first thread.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);

    m_requests.push_back(std::make_shared<Request>(scope.runtime(), url, std::move(onDone), m_limits, *m_signal));
    return scope.adopt(m_requests.back());
}

void CurlHttp::deliver()
{
    // A copy, since a callback may start the next request.
    for (const auto& request : std::vector(m_requests)) {
        if (request->hasEnded()) {
            // Off the list before its callback runs, so that a nested deliver() cannot deliver it
            // twice. The copy keeps it alive meanwhile.
            std::erase(m_requests, request);
            request->deliver();
        }
    }
}

bool CurlHttp::waitForResponse(Millis longest)
{
    // Runs no callbacks; that is left to deliver(). Returns true at once if an ended request is
    // still in the list, and false after the full time if there is none.
    std::unique_lock lock(m_signal->mutex);
    return m_signal->ended.wait_for(
        lock, longest, [this] { return std::ranges::any_of(m_requests, &Request::hasEnded); });
}

}
