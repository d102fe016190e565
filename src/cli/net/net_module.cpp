// tessor-cli-net.so: the downloads of `tessor-cli update` on libcurl, loaded at run time (see
// cli/ports/net_module.h).

#include "cli/net/curl_http_source.h"
#include "cli/ports/net_module.h"

extern "C" __attribute__((visibility("default"))) const char* TessorNetInterface() {
    return tessor::NetModuleInterface;
}

extern "C" __attribute__((visibility("default"))) tessor::HttpSource* TessorOpenHttpSource(
    const tessor::HttpOptions* options) {
    return new tessor::CurlHttpSource(*options);
}

extern "C" __attribute__((visibility("default"))) void TessorCloseHttpSource(tessor::HttpSource* source) {
    delete source;
}
