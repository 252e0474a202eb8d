/* The whole Quorvex API. Each header below can also be included alone. */
#ifndef QUORVEX_QUORVEX_H
#define QUORVEX_QUORVEX_H

#include <quorvex/ability.h>
#include <quorvex/alarm.h>
#include <quorvex/analysis_alarms.h>
#include <quorvex/callbacks.h>
#include <quorvex/capture_alarms.h>
#include <quorvex/codec.h>
#include <quorvex/config.h>
#include <quorvex/config/channel_group.h>
#include <quorvex/config/compression.h>
#include <quorvex/config/identity.h>
#include <quorvex/config/ipdevices.h>
#include <quorvex/config/network.h>
#include <quorvex/config/stream.h>
#include <quorvex/config/traffic.h>
#include <quorvex/config/vca.h>
#include <quorvex/config/vca_events.h>
#include <quorvex/config/vca_rules.h>
#include <quorvex/config/wireless_items.h>
#include <quorvex/decoder_ability.h>
#include <quorvex/device_alarms.h>
#include <quorvex/errors.h>
#include <quorvex/face.h>
#include <quorvex/face_records.h>
#include <quorvex/jobs.h>
#include <quorvex/listen.h>
#include <quorvex/login.h>
#include <quorvex/panel_alarms.h>
#include <quorvex/player.h>
#include <quorvex/preview.h>
#include <quorvex/ptz.h>
#include <quorvex/recordings.h>
#include <quorvex/resolve.h>
#include <quorvex/screen_picture.h>
#include <quorvex/sdk.h>
#include <quorvex/serial.h>
#include <quorvex/shapes.h>
#include <quorvex/types.h>
#include <quorvex/upgrade.h>
#include <quorvex/vca.h>
#include <quorvex/vca_alarms.h>

#endif
