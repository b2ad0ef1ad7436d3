/*
 * Runs an HTTP or HTTPS server on a free local port, on its own thread, and answers by path from a
 * table the test fills. Each GET, POST or PUT reaches Serve, which records it, picks a handler and
 * hands the reply to Send. Hanging and stalling replies wait on one shared future, which the
 * destructor fulfils before it stops the server and joins the thread.
 */
#include "support/loopback_server.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <csignal>
#include <future>
#include <mutex>
#include <thread>

namespace Testing {
namespace {

std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    // Both pointers free their objects when this function returns; the TLS context of the server
    // holds references of its own.
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, which together with signing by its own key makes the
    // certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago to an hour ahead, so a small difference between clocks does no harm.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing has to come last, because the signature covers every field set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

ServerRequest Describe(const httplib::Request& request) {
    ServerRequest described;
    described.method = request.method;
    described.path = request.path;
    described.target = request.target;
    described.body = request.body;
    // The parameters hold the query and any URL-encoded form body alike.
    described.fields.insert(request.params.begin(), request.params.end());
    for (const auto& [name, value] : request.headers) {
        std::string lowerCase;
        for (const char c : name) lowerCase += static_cast<char>(std::tolower(c));
        // Names are lowered so that tests can look them up in one spelling. When a header is
        // repeated, the last value stays.
        described.headers[lowerCase] = value;
    }
    return described;
}

} // namespace

struct LoopbackServer::Impl {
    std::unique_ptr<httplib::Server> server;
    std::string root;
    std::thread thread;
    std::promise<void> ending;
    // Initialised from the promise, so it must stay declared after it. Being shared, it can
    // release many waiting requests at once.
    std::shared_future<void> ended = ending.get_future();

    std::mutex mutex;
    std::map<std::string, Handler> routes;
    std::vector<ServerRequest> requests;

    void Serve(const httplib::Request& request, httplib::Response& response) {
        const ServerRequest described = Describe(request);
        Handler handler = [](const ServerRequest&) { return ServerReply{.status = 404}; };
        {
            // Covers only the record and the lookup. The handler runs unlocked on a copy, as one
            // that hangs would otherwise block every other request and Requests too.
            const std::lock_guard lock(mutex);
            requests.push_back(described);
            if (routes.contains(request.path)) handler = routes.at(request.path);
        }
        // Or the library would serve the range itself, whatever the test wants to see.
        const_cast<httplib::Request&>(request).ranges.clear();
        Send(handler(described), response);
    }

    void Send(const ServerReply& reply, httplib::Response& response) {
        response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        // Without a body there is only status and headers, and the stall and cut settings have no
        // effect.
        if (reply.body.empty()) return;

        // The reply is captured by value because the library calls this after Send has returned.
        const auto write = [this, reply](httplib::DataSink& sink) {
            // With a body of 10 bytes, an announced length and cutAfter 4, the client is promised
            // 10 and gets 4; the false returned below makes the library give up the connection.
            sink.write(reply.body.data(), reply.cutAfter.value_or(reply.body.size()));
            if (reply.stall) ended.wait();
            // A chunked body needs this explicit end. With an announced length the library counts
            // the bytes itself, and a cut body must not end properly.
            if (!reply.announceLength && !reply.cutAfter) sink.done();
            return !reply.cutAfter;
        };
        const char* type = "application/octet-stream";
        if (reply.announceLength) {
            response.set_content_provider(
                reply.body.size(), type,
                [write](std::size_t, std::size_t, httplib::DataSink& sink) { return write(sink); });
        } else {
            response.set_chunked_content_provider(
                type, [write](std::size_t, httplib::DataSink& sink) { return write(sink); });
        }
    }
};

LoopbackServer::LoopbackServer(bool selfSignedTls) : impl(std::make_unique<Impl>()) {
    // Writing to a connection that the client has closed would otherwise end the whole test
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    // The final 0 keeps a value that is already set.
    setenv("no_proxy", "127.0.0.1", 0);
    impl->server = selfSignedTls ? MakeSelfSignedServer() : std::make_unique<httplib::Server>();
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        impl->Serve(request, response);
    };
    impl->server->Get(".*", serve).Post(".*", serve).Put(".*", serve);
    // Binding before the thread starts makes the port known in time for the root address.
    const int port = impl->server->bind_to_any_port("127.0.0.1");
    impl->root =
        (selfSignedTls ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port);
    impl->thread = std::thread([this] { impl->server->listen_after_bind(); });
    Eventually([this] { return impl->server->is_running(); });
}

LoopbackServer::~LoopbackServer() {
    // Must precede stop and join, since a request still waiting on the future would keep the
    // server thread from finishing.
    impl->ending.set_value();
    impl->server->stop();
    impl->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const { return impl->root + path; }

void LoopbackServer::On(const std::string& path, Handler handler) {
    const std::lock_guard lock(impl->mutex);
    impl->routes[path] = std::move(handler);
}

void LoopbackServer::On(const std::string& path, ServerReply reply) {
    On(path, [reply = std::move(reply)](const ServerRequest&) { return reply; });
}

void LoopbackServer::Hang(const std::string& path) {
    // Takes its own copy of the future and answers 503 only once the server is ending.
    On(path, [ended = impl->ended](const ServerRequest&) {
        ended.wait();
        return ServerReply{.status = 503};
    });
}

std::vector<ServerRequest> LoopbackServer::Requests() const {
    const std::lock_guard lock(impl->mutex);
    return impl->requests;
}

bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tried before the clock is read, so it runs at least once even with a limit
    // of zero.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace Testing
