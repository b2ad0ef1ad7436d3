/// Finds the first of several addresses that answers a HEAD request with 200, in the background.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zandrel::Orvo {

class URLVerifier {
public:
    explicit URLVerifier(std::vector<std::string> url_group);
    ~URLVerifier();
    URLVerifier(const URLVerifier&) = delete;
    URLVerifier& operator=(const URLVerifier&) = delete;

    /// Starts at most once until `Abort`.
    void Start();
    void Abort();

    bool IsDone() const;
    /// Nothing until an address has answered.
    std::optional<std::string> URL() const;

private:
    class Run;

    std::vector<std::string> group;
    std::shared_ptr<Run> run;
    bool aborted = false;
};

} // namespace Zandrel::Orvo
