/*
 * Compares two gallery records field by field, so the page walk can tell a full page that merely
 * repeats the previous one from new rows.
 */
#include "GalleryPaging.h"

namespace orveloss {

bool sameRecord(const DEVICE_INFO& left, const DEVICE_INFO& right)
{
    return left.mac_address == right.mac_address && left.bucket_name == right.bucket_name &&
           left.last_operate_time == right.last_operate_time && left.last_login_time == right.last_login_time;
}

bool sameRecord(const ANALYSE_INFO& left, const ANALYSE_INFO& right)
{
    return left.file_name == right.file_name && left.storage_type == right.storage_type && left.mark == right.mark;
}

} // namespace orveloss
