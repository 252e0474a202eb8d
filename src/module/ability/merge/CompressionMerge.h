// The merges of the two encoding abilities. Each changes the template and prints its section.
#pragma once

#include "module/ability/AbilityRequest.h"

namespace quorvex {

// Audio entries of which the device says nothing are numbered with the channel text.
AbilityAnswer MergeAudioVideoCompressInfo(const CXmlWrapper& local, const CXmlWrapper& device,
                                          size_t outputSize, const std::string& channelText);

AbilityAnswer MergeCurrentCompressInfo(const CXmlWrapper& local, const CXmlWrapper& device,
                                       size_t outputSize);

// Makes the first entry of each list in an AudioVideoCompressInfo stand for all channels.
void ResetTemplateChannelNumbers(XmlCursor section);

// Numbers the first entry of the element's ChannelList.
void SetFirstChannelNumber(XmlCursor listOwner, const std::string& number);

}  // namespace quorvex
