#pragma once

#include <string>

// A learning management system's SCORM 1.2 API, as the session calls it: each call answers what the
// LMS answered, as its text ("true", "false", a value; "" when it answered nothing). The empty
// argument that LMSInitialize, LMSCommit and LMSFinish take is the API's own.
class TLmsApi {
public:
    virtual ~TLmsApi() = default;

    virtual std::string Initialize() = 0;
    virtual std::string GetValue(const std::string& element) = 0;
    virtual std::string SetValue(const std::string& element, const std::string& value) = 0;
    virtual std::string Commit() = 0;
    virtual std::string Finish() = 0;
    virtual std::string GetLastError() = 0;
};
