#pragma once

#include <cstdint>
#include <string>

// The records of the cloud gallery lists, one declaration for the library and the program. Texts
// are UTF-8 as the service sends them; a field whose key a reply row lacks stays empty or zero.

// One device of the signed-in user's gallery.
struct DEVICE_INFO {
    std::string mac_address;
    std::string bucket_name;       // sent back when listing the device's files
    int64_t last_operate_time = 0; // as the service sends it
    int64_t last_login_time = 0;   // seconds since 1970-01-01 00:00 UTC
};

// One file a device stored.
struct ANALYSE_INFO {
    std::string file_name;
    std::string storage_type; // the bucket that holds the file
    std::string mark;         // the file's object key in that bucket
};
